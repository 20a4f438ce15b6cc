// The compose script with the page's recipient, subject and body as literals, run by osascript.
#include "src/app/connectors/compose_email.hpp"

#include <nlohmann/json.hpp>

#include "src/app/connectors/applescript_literal.hpp"
#include "src/app/connectors/osascript.hpp"

namespace quvo::app {

std::string compose_script(const std::string& to, const std::string& subject,
                           const std::string& body) {
  return "tell application \"Mail\"\n"
         "    set newMessage to make new outgoing message with properties {subject:" +
         applescript_literal(subject) + ", content:" + applescript_literal(body) +
         ", visible:true}\n"
         "    tell newMessage\n"
         "        make new to recipient at end of to recipients with properties {address:" +
         applescript_literal(to) +
         "}\n"
         "    end tell\n"
         "    activate\n"
         "end tell\n";
}

shell::core::Result<nlohmann::json> compose_email(const std::string& to, const std::string& subject,
                                                  const std::string& body) {
  return run_osascript_action(compose_script(to, subject, body));
}

}  // namespace quvo::app
