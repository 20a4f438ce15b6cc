// Parsing strictly (no leading zeros, three numbers) and ordering pre-releases part by part.
#include "shell/services/updater/updater_version.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

namespace quvo::shell::services {
namespace {

// Reads semantic versions from text, orders them and writes them back. parse_version cuts the
// optional parts off the end, build metadata and then pre-release, and reads what remains as three
// numbers. compare_versions relies on that strictness: its pre-release comparison takes numeric
// parts to be free of leading zeros.
bool is_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

// Empty parts are kept, so "1..2" gives three parts and empty text gives one empty part. The
// callers depend on this to refuse doubled, leading or trailing dots.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A numeric part: digits without a leading zero, fitting 64 bits.
bool read_number(std::string_view text, std::uint64_t& out) {
  if (!is_digits(text) || (text.size() > 1 && text[0] == '0')) return false;
  // A number past 64 bits sets the error code and makes the version invalid instead of wrapping
  // round.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// The sign alone carries meaning here, since compare may return other values than 1 and -1. A
// numeric part comes before one with letters, so 1 precedes "alpha".
int compare_identifiers(std::string_view a, std::string_view b) {
  bool a_numeric = is_digits(a);
  bool b_numeric = is_digits(b);
  if (a_numeric && b_numeric) {
    // Without leading zeros the longer number is the larger, and equal lengths compare as text. So
    // 9 comes before 10, and numbers too long for 64 bits still order correctly.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
  }
  if (a_numeric != b_numeric) return a_numeric ? -1 : 1;
  return a.compare(b);
}

int compare_pre_release(std::string_view a, std::string_view b) {
  // A version without a pre-release comes after every pre-release of it.
  if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
  auto left = split(a, '.');
  auto right = split(b, '.');
  for (size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
    if (int order = compare_identifiers(left[i], right[i]); order != 0) return order < 0 ? -1 : 1;
  }
  // All shared parts are equal, so the one with more parts is later: "alpha" comes before
  // "alpha.1".
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

}  // namespace

core::Result<core::SemVer> parse_version(std::string_view text) {
  auto invalid = core::fail("not a semantic version: \"" + std::string(text) + "\"");
  std::string_view rest = text;
  if (rest.starts_with('v')) rest.remove_prefix(1);
  core::SemVer version;
  // Build metadata goes first because it may hold hyphens: in "1.2.3+a-b" the hyphen must not
  // start a pre-release.
  if (auto plus = rest.find('+'); plus != std::string_view::npos) {
    std::string_view build = rest.substr(plus + 1);
    for (auto part : split(build, '.'))
      if (!is_identifier(part)) return invalid;
    version.build_metadata = std::string(build);
    rest = rest.substr(0, plus);
  }
  // Cut at the first hyphen, so later ones stay in the pre-release: "1.2.3-rc-1" gives "rc-1".
  if (auto dash = rest.find('-'); dash != std::string_view::npos) {
    std::string_view pre = rest.substr(dash + 1);
    for (auto part : split(pre, '.')) {
      if (!is_identifier(part)) return invalid;
      // Applies to wholly numeric parts: "rc.01" is refused, while "rc.0" and "rc.01a" pass.
      if (is_digits(part) && part.size() > 1 && part[0] == '0') return invalid;
    }
    version.pre_release = std::string(pre);
    rest = rest.substr(0, dash);
  }
  auto numbers = split(rest, '.');
  if (numbers.size() != 3 || !read_number(numbers[0], version.major) ||
      !read_number(numbers[1], version.minor) || !read_number(numbers[2], version.patch))
    return invalid;
  return version;
}

// Build metadata is not looked at, so 1.2.3+a and 1.2.3+b are level and neither updates the other.
int compare_versions(const core::SemVer& a, const core::SemVer& b) {
  if (a.major != b.major) return a.major < b.major ? -1 : 1;
  if (a.minor != b.minor) return a.minor < b.minor ? -1 : 1;
  if (a.patch != b.patch) return a.patch < b.patch ? -1 : 1;
  return compare_pre_release(a.pre_release, b.pre_release);
}

// Writes the parsed fields, so a leading "v" in the text they came from does not return.
std::string version_text(const core::SemVer& version) {
  std::string text = std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                     std::to_string(version.patch);
  if (!version.pre_release.empty()) text += "-" + version.pre_release;
  if (!version.build_metadata.empty()) text += "+" + version.build_metadata;
  return text;
}

}  // namespace quvo::shell::services
