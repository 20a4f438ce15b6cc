// Reading the recognizer's answer: first alternatives only, joined, and strict about its shape.
#include "src/stt/recognizer_response.hpp"

#include <gtest/gtest.h>

namespace quvo::stt {
namespace {

struct Reading {
  const char* name;
  const char* body;
  std::optional<std::string> text;
};

class ReadTranscript : public testing::TestWithParam<Reading> {};

TEST_P(ReadTranscript, YieldsTheJoinedFirstTranscriptsOrNothing) {
  EXPECT_EQ(read_transcript(GetParam().body), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ReadTranscript,
    testing::Values(
        Reading{"two_results_join_with_one_space",
                R"({"results":[{"alternatives":[{"transcript":"hello"}]},)"
                R"({"alternatives":[{"transcript":"world"}]}]})",
                "hello world"},
        Reading{"only_the_first_alternative_counts",
                R"({"results":[{"alternatives":[{"confidence":0.5},{"transcript":"second"}]}]})",
                std::nullopt},
        Reading{"empty_object", "{}", std::nullopt},
        Reading{"empty_results", R"({"results":[]})", std::nullopt},
        Reading{"results_null", R"({"results":null})", std::nullopt},
        Reading{"all_alternatives_empty", R"({"results":[{"alternatives":[]},{}]})", std::nullopt},
        Reading{"empty_then_x_keeps_the_space",
                R"({"results":[{"alternatives":[{"transcript":""}]},)"
                R"({"alternatives":[{"transcript":"x"}]}]})",
                " x"},
        Reading{"two_empty_transcripts_are_one_space",
                R"({"results":[{"alternatives":[{"transcript":""}]},)"
                R"({"alternatives":[{"transcript":""}]}]})",
                " "},
        Reading{"one_empty_transcript_is_nothing",
                R"({"results":[{"alternatives":[{"transcript":""}]}]})", std::nullopt},
        Reading{"text_is_not_trimmed", R"({"results":[{"alternatives":[{"transcript":" a "}]}]})",
                " a "},
        Reading{"unknown_keys_are_ignored",
                R"({"totalBilledTime":"30s","results":[{"languageCode":"en-us",)"
                R"("alternatives":[{"transcript":"ok","confidence":0.9,"words":[]}]}]})",
                "ok"},
        Reading{"null_transcript_is_absent",
                R"({"results":[{"alternatives":[{"transcript":null}]},)"
                R"({"alternatives":[{"transcript":"b"}]}]})",
                "b"},
        Reading{"not_json", "Service Unavailable", std::nullopt},
        Reading{"results_a_string", R"({"results":"hello"})", std::nullopt},
        Reading{"results_twice",
                R"({"results":[],"results":[{"alternatives":[{"transcript":"a"}]}]})",
                std::nullopt},
        Reading{"a_key_twice_deep_inside",
                R"({"results":[{"alternatives":[{"transcript":"a","transcript":"b"}]}]})",
                std::nullopt},
        Reading{"a_later_alternative_of_another_type",
                R"({"results":[{"alternatives":[{"transcript":"a"},{"transcript":7}]}]})",
                std::nullopt},
        Reading{"a_result_that_is_no_object",
                R"({"results":[{"alternatives":[{"transcript":"a"}]},3]})", std::nullopt},
        Reading{"a_body_that_is_no_object", R"([1,2])", std::nullopt},
        Reading{"invalid_utf8_inside_a_string",
                "{\"results\":[{\"alternatives\":[{\"transcript\":\"\xC3\"}]}]}", std::nullopt}),
    [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quvo::stt
