// Double quotes become single ones and backslashes are escaped, so the text cannot end the literal.
#include "src/app/connectors/applescript_literal.hpp"

namespace quvo::app {

std::string applescript_literal(std::string_view text) {
  std::string literal = "\"";
  literal.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '"') c = '\'';
    if (c == '\\' || c == '"') literal.push_back('\\');
    literal.push_back(c);
  }
  literal.push_back('"');
  return literal;
}

}  // namespace quvo::app
