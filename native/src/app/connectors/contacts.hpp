// People from Contacts whose name contains a query, as a JSON text of {email, name, phone}
// objects. Any thread; blocks until the script ends.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::app {

// At most 50 people; fails only when osascript cannot be started.
shell::core::Result<std::string> get_contacts(const std::string& query);

// The Contacts script; a query of white space only lists everyone.
std::string contacts_script(const std::string& query);

// {email, name, phone}: split at the first two "|", the last field keeping any further "|";
// nothing is trimmed.
nlohmann::json parse_contact_line(std::string_view line);

}  // namespace quvo::app
