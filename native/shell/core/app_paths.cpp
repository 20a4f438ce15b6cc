// The data folder under $XDG_DATA_HOME, or ~/.local/share when that is unset or relative.
#include "shell/core/app_paths.hpp"

#include <cstdlib>

namespace quvo::shell::core {

std::optional<std::filesystem::path> home_dir() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return std::nullopt;
  return std::filesystem::path(home);
}

std::optional<std::filesystem::path> resolve_app_data_dir(std::string_view identifier) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home && std::filesystem::path(data_home).is_absolute())
    return std::filesystem::path(data_home) / identifier;
  auto home = home_dir();
  if (!home) return std::nullopt;
  return *home / ".local" / "share" / identifier;
}

}  // namespace quvo::shell::core
