// The five device plugins, each built by its init; a plugin that fails to build fails the test.
#pragma once

#include <vector>

#include "shell/core/plugin.hpp"

namespace quvo::device_plugins {

std::vector<shell::core::Plugin> all_device_plugins();

}  // namespace quvo::device_plugins
