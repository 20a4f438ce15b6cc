// The configuration's special members, where the JSON type of its service settings is complete.
#include "shell/core/application_context.hpp"

#include <nlohmann/json.hpp>

namespace quvo::shell::core {

AppConfig::AppConfig() = default;
AppConfig::AppConfig(const AppConfig&) = default;
AppConfig::AppConfig(AppConfig&&) noexcept = default;
AppConfig& AppConfig::operator=(const AppConfig&) = default;
AppConfig& AppConfig::operator=(AppConfig&&) noexcept = default;
AppConfig::~AppConfig() = default;

}  // namespace quvo::shell::core
