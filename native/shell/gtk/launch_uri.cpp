#include "shell/gtk/launch_uri.hpp"

#include <gio/gio.h>

#include <array>
#include <cctype>

namespace quvo::shell::gtk {

core::Result<void> launch_uri(const std::string& uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    std::string message = error ? error->message : "cannot open " + uri;
    if (error) g_error_free(error);
    return core::fail(message);
  }
  return {};
}

bool is_outside_link(std::string_view uri) {
  static constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "mailto:",
                                                               "tel:"};
  for (auto scheme : kSchemes) {
    if (uri.size() < scheme.size()) continue;
    bool same = true;
    for (size_t i = 0; i < scheme.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(uri[i])) == scheme[i];
    if (same) return true;
  }
  return false;
}

}  // namespace quvo::shell::gtk
