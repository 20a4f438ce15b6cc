// The recognizer's answer reader over any body: it reads a transcript or nothing, and a transcript
// is never empty.
#include <cstdint>
#include <string_view>

#include "expect.hpp"
#include "src/stt/recognizer_response.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto transcript =
      quvo::stt::read_transcript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (transcript) quvo::fuzz::expect(!transcript->empty(), "a transcript read is never empty");
  return 0;
}
