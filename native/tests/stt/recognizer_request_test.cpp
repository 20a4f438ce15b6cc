// The recognizer's request body to the byte: PCM conversion, base64 and the key order.
#include "src/stt/recognizer_request.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "src/stt/linear16.hpp"

namespace quvo::stt {
namespace {

std::vector<std::int16_t> values_of(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int16_t> values;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    values.push_back(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)));
  return values;
}

struct Conversion {
  float sample;
  std::int16_t value;
};

class Linear16 : public testing::TestWithParam<Conversion> {};

TEST_P(Linear16, ClampsScalesAndTruncatesTowardZero) {
  const float sample = GetParam().sample;
  EXPECT_EQ(values_of(to_linear16({&sample, 1})), std::vector<std::int16_t>{GetParam().value});
}

INSTANTIATE_TEST_SUITE_P(
    Samples, Linear16,
    testing::Values(Conversion{1.0f, 32767}, Conversion{-1.0f, -32767}, Conversion{0.5f, 16383},
                    Conversion{-0.5f, -16383}, Conversion{1.5f, 32767}, Conversion{-2.0f, -32767},
                    Conversion{std::nanf(""), 0},
                    Conversion{-std::numeric_limits<float>::infinity(), -32767},
                    Conversion{std::numeric_limits<float>::infinity(), 32767},
                    Conversion{0.99999f, 32766}, Conversion{-0.00001f, 0}));

TEST(Linear16, WritesLittleEndianBytesInInputOrder) {
  const std::vector<float> samples = {1.0f, -1.0f};
  EXPECT_EQ(to_linear16(samples), (std::vector<std::uint8_t>{0xFF, 0x7F, 0x01, 0x80}));
}

constexpr std::string_view kConfig =
    R"({"config":{"encoding":"LINEAR16","sampleRateHertz":48000,"audioChannelCount":2,)"
    R"("languageCode":"en-US","enableAutomaticPunctuation":true,"model":"latest_long"},)";

TEST(RecognizerRequest, IsCompactWithTheKeysInOrderAndPaddedBase64Content) {
  const std::vector<float> samples = {1.0f, -1.0f, 0.5f};
  // FF 7F 01 80 FF 3F
  EXPECT_EQ(recognizer_request_body(samples),
            std::string(kConfig) + R"("audio":{"content":"/38BgP8/"}})");
  const std::vector<float> one = {1.0f};
  EXPECT_EQ(recognizer_request_body(one), std::string(kConfig) + R"("audio":{"content":"/38="}})");
}

TEST(RecognizerRequest, NoSamplesStillMakeARequestWithEmptyContent) {
  EXPECT_EQ(recognizer_request_body({}), std::string(kConfig) + R"("audio":{"content":""}})");
}

}  // namespace
}  // namespace quvo::stt
