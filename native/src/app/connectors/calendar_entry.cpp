// The page's texts enter the script as literals; the dates go through `date -r` on whole seconds.
#include "src/app/connectors/calendar_entry.hpp"

#include <nlohmann/json.hpp>

#include "src/app/connectors/applescript_literal.hpp"
#include "src/app/connectors/osascript.hpp"

namespace quvo::app {
namespace {

// Only digits and a sign come from the page here; the format is ours.
std::string date_text_command(std::int64_t seconds) {
  return "do shell script \"date -r " + std::to_string(seconds) + " '+%B %d, %Y %H:%M:%S'\"";
}

}  // namespace

std::string calendar_event_script(const std::string& title, std::int64_t start_ms,
                                  std::int64_t end_ms, const std::string& notes) {
  return "set startText to " + date_text_command(start_ms / 1000) +
         "\n"
         "set endText to " +
         date_text_command(end_ms / 1000) +
         "\n"
         "tell application \"Calendar\"\n"
         "    tell calendar 1\n"
         "        make new event with properties {summary:" +
         applescript_literal(title) +
         ", start date:date startText, end date:date endText, description:" +
         applescript_literal(notes) +
         "}\n"
         "    end tell\n"
         "end tell\n";
}

shell::core::Result<nlohmann::json> create_calendar_event(const std::string& title,
                                                          std::int64_t start_ms,
                                                          std::int64_t end_ms,
                                                          const std::string& notes) {
  return run_osascript_action(calendar_event_script(title, start_ms, end_ms, notes));
}

}  // namespace quvo::app
