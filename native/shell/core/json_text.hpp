// Compact JSON text of a value; invalid UTF-8 inside strings is replaced, never thrown on.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace quvo::shell::core {

std::string to_json_text(const nlohmann::json& value);

}  // namespace quvo::shell::core
