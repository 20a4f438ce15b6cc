// The parts of the recognizer's failure record: the status with its phrase and the body's text.
#include <gtest/gtest.h>

#include "src/stt/http_status.hpp"
#include "src/stt/response_text.hpp"

namespace quvo::stt {
namespace {

TEST(HttpStatusText, IsTheCodeAndItsStandardPhrase) {
  EXPECT_EQ(http_status_text(403), "403 Forbidden");
  EXPECT_EQ(http_status_text(429), "429 Too Many Requests");
  EXPECT_EQ(http_status_text(503), "503 Service Unavailable");
  EXPECT_EQ(http_status_text(599), "599 <unknown status code>");
}

struct Decoding {
  const char* name;
  std::string body;
  const char* content_type;
  std::string text;
};

class ResponseText : public testing::TestWithParam<Decoding> {};

TEST_P(ResponseText, DecodesByTheNamedCharsetOrTheByteOrderMark) {
  EXPECT_EQ(response_text(GetParam().body, GetParam().content_type), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ResponseText,
    testing::Values(
        Decoding{"utf8_without_charset", "caf\xC3\xA9", "application/json", "caf\xC3\xA9"},
        Decoding{"no_content_type", "plain", "", "plain"},
        Decoding{"latin1_named", "caf\xE9", "text/plain; charset=ISO-8859-1", "caf\xC3\xA9"},
        Decoding{"quoted_charset_among_parameters", "caf\xE9",
                 "text/plain; format=flowed; CHARSET=\"iso-8859-1\"", "caf\xC3\xA9"},
        Decoding{"malformed_utf8_replaced",
                 "a\xFF"
                 "b",
                 "text/plain; charset=utf-8",
                 "a\xEF\xBF\xBD"
                 "b"},
        Decoding{"cut_off_sequence_at_the_end", "a\xC3", "application/json", "a\xEF\xBF\xBD"},
        Decoding{"unknown_charset_read_as_utf8", "ok", "text/plain; charset=x-nonsense", "ok"},
        Decoding{"byte_order_mark_decides_over_charset", std::string("\xFF\xFEh\0i\0", 6),
                 "text/plain; charset=iso-8859-1", "hi"},
        Decoding{"utf8_mark_dropped", "\xEF\xBB\xBFhi", "text/plain; charset=iso-8859-1", "hi"},
        Decoding{"utf16_big_endian_mark", std::string("\xFE\xFF\0h\0i", 6), "", "hi"}),
    [](const testing::TestParamInfo<Decoding>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quvo::stt
