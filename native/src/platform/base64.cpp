// Encoding with libsodium's original variant, dropping the NUL it writes at the end.
#include "src/platform/base64.hpp"

#include <sodium.h>

namespace quvo::platform {

std::string base64_standard(const std::vector<std::uint8_t>& bytes) {
  // The encoded length counts the terminating NUL that sodium writes.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  text.pop_back();
  return text;
}

}  // namespace quvo::platform
