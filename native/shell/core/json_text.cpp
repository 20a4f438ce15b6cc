// One dump call with the replace handler, so bad UTF-8 in a string never throws.
#include "shell/core/json_text.hpp"

#include <nlohmann/json.hpp>

namespace quvo::shell::core {

std::string to_json_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace quvo::shell::core
