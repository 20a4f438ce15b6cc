// Checks the application configuration (manifest/app.json) and writes it as C++ source.
#pragma once

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/runtime/result.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

// The definitions of app_config(), package_details() and default_window_icon() declared in
// src/app/startup/app_manifest.hpp. Every key must be known and every required one present; the
// version and the development address are parsed here, so the program never has to.
runtime::Result<std::string> config_source(const nlohmann::json& app,
                                           std::span<const unsigned char> window_icon);

}  // namespace quvo::tools
