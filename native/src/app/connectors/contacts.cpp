// At most 50 people, one "name|email|phone" line each; a missing email or phone is left empty.
#include "src/app/connectors/contacts.hpp"

#include <nlohmann/json.hpp>

#include "shell/core/json_text.hpp"
#include "src/app/connectors/applescript_literal.hpp"
#include "src/app/connectors/osascript.hpp"
#include "src/app/text/lossy_utf8.hpp"
#include "src/app/text/output_lines.hpp"
#include "src/app/text/white_space.hpp"

namespace quvo::app {

std::string contacts_script(const std::string& query) {
  const std::string people =
      trim_white_space(query).empty()
          ? "every person"
          : "(every person whose name contains " + applescript_literal(query) + ")";
  // Only the two reads are trapped: any other error (no access to Contacts) ends the script with
  // nothing on standard output.
  return R"script(set output to ""
tell application "Contacts"
    set matches to )script" +
         people + R"script(
    set maxCount to count of matches
    if maxCount > 50 then set maxCount to 50
    repeat with i from 1 to maxCount
        set p to item i of matches
        set personName to name of p
        set personEmail to ""
        try
            set personEmail to value of email 1 of p
        end try
        set personPhone to ""
        try
            set personPhone to value of phone 1 of p
        end try
        set output to output & personName & "|" & personEmail & "|" & personPhone & linefeed
    end repeat
end tell
return output
)script";
}

nlohmann::json parse_contact_line(std::string_view line) {
  const auto first = line.find('|');
  const auto second = first == std::string_view::npos ? first : line.find('|', first + 1);
  const auto name = line.substr(0, first);
  const auto email =
      first == std::string_view::npos
          ? std::string_view()
          : line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                    : second - first - 1);
  const auto phone =
      second == std::string_view::npos ? std::string_view() : line.substr(second + 1);
  return {{"name", name}, {"email", email}, {"phone", phone}};
}

shell::core::Result<std::string> get_contacts(const std::string& query) {
  auto ran = run_osascript(contacts_script(query));
  if (!ran) return ran.failure();
  const std::string output = lossy_utf8(ran->stdout_text);
  auto items = nlohmann::json::array();
  for (auto line : split_lines(output)) {
    if (line.empty()) continue;
    items.push_back(parse_contact_line(line));
  }
  return shell::core::to_json_text(items);
}

}  // namespace quvo::app
