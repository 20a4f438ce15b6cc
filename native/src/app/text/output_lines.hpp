// Tool output taken line by line. Any thread.
#pragma once

#include <string_view>
#include <vector>

namespace quvo::app {

// A line ends at a linefeed, and a carriage return just before that linefeed goes with it; text
// after the last linefeed is a last line when it is not empty. Empty lines in between are kept.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace quvo::app
