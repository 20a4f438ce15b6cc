// The request as fixed JSON text around the base64 audio, so the large body is built only once.
#include "src/stt/recognizer_request.hpp"

#include <string_view>

#include "src/platform/base64.hpp"
#include "src/stt/linear16.hpp"

namespace quvo::stt {
namespace {

constexpr std::string_view kBeforeContent =
    R"({"config":{"encoding":"LINEAR16","sampleRateHertz":48000,"audioChannelCount":2,)"
    R"("languageCode":"en-US","enableAutomaticPunctuation":true,"model":"latest_long"},)"
    R"("audio":{"content":")";
constexpr std::string_view kAfterContent = R"("}})";

}  // namespace

std::string recognizer_request_body(std::span<const float> samples) {
  // The PCM lives only while it is encoded: 30 s of audio is 5.76 MB of it. Base64 needs no
  // escaping inside a JSON string.
  const std::string content = platform::base64_standard(to_linear16(samples));
  std::string body;
  body.reserve(kBeforeContent.size() + content.size() + kAfterContent.size());
  body += kBeforeContent;
  body += content;
  body += kAfterContent;
  return body;
}

}  // namespace quvo::stt
