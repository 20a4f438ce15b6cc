// Writing values as C++ source text for the generated configuration.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quvo::tools {

// A narrow string literal that reproduces `text` byte for byte.
std::string cpp_string_literal(std::string_view text);

// A std::string expression that keeps embedded NUL bytes.
std::string cpp_string_expression(std::string_view text);

// An expression that builds `value` with nlohmann's builders, so nothing is parsed at run time.
std::string cpp_json_expression(const nlohmann::json& value);

}  // namespace quvo::tools
