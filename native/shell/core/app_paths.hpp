// Where an application keeps its per-user files, named by its identifier.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quvo::shell::core {

// The user's home folder, $HOME; none when it is unset or empty.
std::optional<std::filesystem::path> home_dir();

// $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>; none without a home.
std::optional<std::filesystem::path> resolve_app_data_dir(std::string_view identifier);

// $XDG_CONFIG_HOME/<identifier>, else ~/.config/<identifier>; none without a home.
std::optional<std::filesystem::path> resolve_app_config_dir(std::string_view identifier);

}  // namespace quvo::shell::core
