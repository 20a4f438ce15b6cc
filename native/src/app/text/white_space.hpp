// Unicode White_Space, as trimming and word splitting of tool output treat it. Any thread.
#pragma once

#include <string_view>
#include <vector>

namespace quvo::app {

bool is_white_space(char32_t code_point);

// A view into `text` without the white space at both ends. Bytes that are not UTF-8 are kept.
std::string_view trim_white_space(std::string_view text);

// The non-empty runs of `text` between white space, in order.
std::vector<std::string_view> split_white_space(std::string_view text);

}  // namespace quvo::app
