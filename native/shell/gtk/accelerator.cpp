// Modifier names match without case and count once; the key is one letter, digit or Space.
#include "shell/gtk/accelerator.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace quvo::shell::gtk {
namespace {

// Translates a shortcut in one pass from left to right: each part before a plus must be found in
// kModifiers, and what follows the last plus must be a key. Both lookups ignore case and report a
// miss as an empty result, which to_accelerator turns into an error.
std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kModifiers{{
    {"cmdorctrl", "<Primary>"},
    {"commandorcontrol", "<Primary>"},
    {"ctrl", "<Control>"},
    {"control", "<Control>"},
    {"cmd", "<Super>"},
    {"command", "<Super>"},
    {"super", "<Super>"},
    {"alt", "<Alt>"},
    {"option", "<Alt>"},
    {"shift", "<Shift>"},
    {"meta", "<Super>"},
}};

std::string_view modifier(std::string_view name) {
  auto key = lower(name);
  for (const auto& [text, accelerator] : kModifiers)
    if (text == key) return accelerator;
  // Empty means unknown. A match points into the static table, so it outlives the local key.
  return {};
}

std::string key_name(std::string_view key) {
  // The cast matters: isalnum is undefined for negative char values.
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return lower(key);
  if (lower(key) == "space") return "space";
  return {};
}

}  // namespace

core::Result<std::string> to_accelerator(std::string_view shortcut) {
  std::string out;
  std::string_view rest = shortcut;
  while (true) {
    auto plus = rest.find('+');
    std::string_view part = rest.substr(0, plus);
    // No plus left, so this part is the key. "Ctrl+" arrives here with an empty part and is
    // refused as an unsupported key.
    if (plus == std::string_view::npos) {
      auto key = key_name(part);
      if (key.empty())
        return core::fail("unsupported key in the shortcut " + std::string(shortcut));
      return out + key;
    }
    auto mod = modifier(part);
    if (mod.empty()) return core::fail("unknown modifier in the shortcut " + std::string(shortcut));
    // "Ctrl+Control+A" gives one <Control> and then a. The comparison is on the output text, so
    // "CmdOrCtrl+Ctrl+A" keeps both <Primary> and <Control>.
    if (out.find(mod) == std::string::npos) out += mod;
    rest.remove_prefix(plus + 1);
  }
}

}  // namespace quvo::shell::gtk
