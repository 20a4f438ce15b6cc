// The script goes as one argument after -e; a failed action answers the script's standard error.
#include "src/app/connectors/osascript.hpp"

#include <nlohmann/json.hpp>

#include "src/app/text/lossy_utf8.hpp"
#include "src/platform/system_tools.hpp"

namespace quvo::app {

shell::core::Result<shell::runtime::ProcessOutput> run_osascript(std::string script) {
  return platform::run_tool({"osascript", "-e", std::move(script)});
}

shell::core::Result<nlohmann::json> run_osascript_action(std::string script) {
  auto ran = run_osascript(std::move(script));
  if (!ran) return ran.failure();
  if (!ran->status.is_success()) return shell::core::fail(lossy_utf8(ran->stderr_text));
  return nlohmann::json(nullptr);
}

}  // namespace quvo::app
