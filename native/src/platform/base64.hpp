// Bytes as standard base64 text. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quvo::platform {

// The standard alphabet with "=" padding, no line breaks.
std::string base64_standard(const std::vector<std::uint8_t>& bytes);

}  // namespace quvo::platform
