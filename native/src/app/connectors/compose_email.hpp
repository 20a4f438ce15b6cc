// A new outgoing message in Mail, filled in and shown unsent in front. Any thread; blocks until
// the script ends.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::app {

// Null, or the error of the failed run (osascript's standard error as it wrote it).
shell::core::Result<nlohmann::json> compose_email(const std::string& to, const std::string& subject,
                                                  const std::string& body);

// `to` is one recipient however many addresses it names; every text is a literal in the script.
std::string compose_script(const std::string& to, const std::string& subject,
                           const std::string& body);

}  // namespace quvo::app
