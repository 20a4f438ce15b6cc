#include "src/stt/recognizer_request.hpp"

#include <sodium.h>

#include <string_view>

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
  std::string body(kBeforeContent);
  {
    // The PCM lives only while it is encoded: 30 s of audio is 5.76 MB of it.
    const std::string pcm = to_linear16(samples);
    const std::size_t encoded_size =
        sodium_base64_ENCODED_LEN(pcm.size(), sodium_base64_VARIANT_ORIGINAL);  // with its NUL
    body.resize(kBeforeContent.size() + encoded_size);
    // Base64 needs no escaping inside a JSON string, so it is written straight into the body.
    sodium_bin2base64(body.data() + kBeforeContent.size(), encoded_size,
                      reinterpret_cast<const unsigned char*>(pcm.data()), pcm.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    body.pop_back();  // the NUL
  }
  body += kAfterContent;
  return body;
}

}  // namespace quvo::stt
