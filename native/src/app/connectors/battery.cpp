// Reading pmset's battery line: the word before '%', "charging" as a whole word, the third field.
#include "src/app/connectors/battery.hpp"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "shell/core/json_text.hpp"
#include "src/app/text/lossy_utf8.hpp"
#include "src/app/text/output_lines.hpp"
#include "src/app/text/white_space.hpp"
#include "src/platform/system_tools.hpp"

namespace quvo::app {
namespace {

// An unsigned decimal with an optional "+"; anything else, or more than 32 bits, reads as 100.
std::uint32_t percent_of(std::string_view word) {
  if (word.starts_with('+')) word.remove_prefix(1);
  std::uint32_t percent = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), percent);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return 100;
  return percent;
}

bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "charging" only as a word of its own, so "discharging" does not count.
bool reports_power(std::string_view line) {
  for (auto at = line.find("charging"); at != std::string_view::npos;
       at = line.find("charging", at + 1)) {
    if (at == 0 || !is_ascii_letter(line[at - 1])) return true;
  }
  return line.find("charged") != std::string_view::npos ||
         line.find("AC attached") != std::string_view::npos;
}

void remove_all(std::string& text, std::string_view phrase) {
  for (auto at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at)) {
    text.erase(at, phrase.size());
  }
}

std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::string_view::size_type start = 0;
  for (auto end = line.find(';'); end != std::string_view::npos; end = line.find(';', start)) {
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// pmset ends a battery line with " present: true", which is no part of the estimate.
std::string_view without_presence_note(std::string_view field) {
  if (field.starts_with("present:")) return {};
  return field.substr(0, field.find(" present:"));
}

std::string estimate_of(std::string_view field) {
  std::string estimate(without_presence_note(trim_white_space(field)));
  remove_all(estimate, " remaining");
  remove_all(estimate, "(no estimate)");
  return std::string(trim_white_space(estimate));
}

}  // namespace

BatteryStatus parse_battery_status(std::string_view output) {
  BatteryStatus status;
  for (auto line : split_lines(output)) {
    const auto percent_sign = line.find('%');
    if (percent_sign == std::string_view::npos) continue;
    const auto words = split_white_space(line.substr(0, percent_sign));
    if (!words.empty()) status.percent = percent_of(words.back());
    status.charging = reports_power(line);
    const auto fields = split_fields(line);
    if (fields.size() >= 3) {
      auto estimate = estimate_of(fields[2]);
      if (!estimate.empty() && estimate != "0:00") status.time_remaining = std::move(estimate);
    }
  }
  return status;
}

std::string battery_status_text(const BatteryStatus& status) {
  return shell::core::to_json_text({{"charging", status.charging},
                                    {"percent", status.percent},
                                    {"time_remaining", status.time_remaining}});
}

shell::core::Result<std::string> get_battery_status() {
  auto ran = platform::run_tool({"pmset", "-g", "batt"});
  if (!ran) return ran.failure();
  return battery_status_text(parse_battery_status(lossy_utf8(ran->stdout_text)));
}

}  // namespace quvo::app
