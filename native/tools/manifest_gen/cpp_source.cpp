// C++ literals for texts and JSON values.
#include "tools/manifest_gen/cpp_source.hpp"

#include <cstdio>

namespace quvo::tools {

// Turns texts and JSON values into C++ expressions that rebuild them once the generated source is
// compiled. The functions build on one another: a JSON value is written recursively, its strings
// become sized std::string expressions, and those wrap the escaped literal. The JSON expressions
// use the bare name `json`, so the source that receives them needs that alias in scope.
std::string cpp_string_literal(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      // Three-digit octal escapes end by themselves, unlike hex ones that swallow later digits.
      char escape[5];
      // A newline, byte 10, becomes \012. The largest byte, 255, gives \377, so a backslash, three
      // digits and the closing NUL just fill the five chars; the unsigned cast above keeps the
      // value in that range.
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      literal += escape;
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

std::string cpp_string_expression(std::string_view text) {
  // The size counts the bytes of `text`, not of its escaped form: a lone newline is written with
  // size 1.
  return "std::string(" + cpp_string_literal(text) + ", " + std::to_string(text.size()) + ")";
}

std::string cpp_json_expression(const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::null:
      return "json(nullptr)";
    case Type::boolean:
      return value.get<bool>() ? "json(true)" : "json(false)";
    case Type::number_integer:
      return "json(std::int64_t{" + std::to_string(value.get<std::int64_t>()) + "})";
    case Type::number_unsigned:
      return "json(std::uint64_t{" + std::to_string(value.get<std::uint64_t>()) + "u})";
    case Type::number_float:
      return "json(" + value.dump() + ")";
    case Type::string:
      return "json(" + cpp_string_expression(value.get_ref<const std::string&>()) + ")";
    case Type::array: {
      std::string items;
      for (const auto& item : value)
        items += (items.empty() ? "" : ", ") + cpp_json_expression(item);
      // Naming array() matters: a bare braced list of pairs that start with a string would be
      // taken for an object.
      return "json::array({" + items + "})";
    }
    case Type::object: {
      std::string members;
      for (const auto& [key, item] : value.items()) {
        members += (members.empty() ? "" : ", ") + std::string("{") + cpp_string_literal(key) +
                   ", " + cpp_json_expression(item) + "}";
      }
      return members.empty() ? "json::object()" : "json::object({" + members + "})";
    }
    case Type::binary:
    case Type::discarded:
      break;  // parsed JSON text holds neither
  }
  return "json(nullptr)";
}

}  // namespace quvo::tools
