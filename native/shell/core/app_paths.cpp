// The data and configuration folders under $XDG_DATA_HOME and $XDG_CONFIG_HOME, or under the home
// folder's defaults when those are unset or relative.
#include "shell/core/app_paths.hpp"

#include <cstdlib>

namespace quvo::shell::core {

std::optional<std::filesystem::path> home_dir() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return std::filesystem::path(home);
}

namespace {

std::optional<std::filesystem::path> xdg_dir(const char* variable,
                                             const std::filesystem::path& under_home,
                                             std::string_view identifier) {
  const char* base = std::getenv(variable);
  if (base && *base && std::filesystem::path(base).is_absolute())
    return std::filesystem::path(base) / identifier;
  auto home = home_dir();
  if (!home) return std::nullopt;
  return *home / under_home / identifier;
}

}  // namespace

std::optional<std::filesystem::path> resolve_app_data_dir(std::string_view identifier) {
  return xdg_dir("XDG_DATA_HOME", std::filesystem::path(".local") / "share", identifier);
}

std::optional<std::filesystem::path> resolve_app_config_dir(std::string_view identifier) {
  return xdg_dir("XDG_CONFIG_HOME", ".config", identifier);
}

}  // namespace quvo::shell::core
