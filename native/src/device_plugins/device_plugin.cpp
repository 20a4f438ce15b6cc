/*
 * Builds a plugin from a checked name, its commands and an empty setup step, moving name and
 * commands in only after the check.
 */
#include "src/device_plugins/device_plugin.hpp"

#include <algorithm>

namespace quvo::device_plugins {
namespace {

namespace core = shell::core;

bool is_plugin_name(const std::string& name) {
  // all_of is true for an empty string, hence the separate test.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

core::Result<void> do_nothing(core::AppHandle&) {
  return {};
}

}  // namespace

core::Result<core::Plugin> device_plugin(std::string name, std::vector<core::Command> commands) {
  if (!is_plugin_name(name)) return core::fail("invalid plugin name \"" + name + "\"");
  return core::Plugin{std::move(name), std::move(commands), do_nothing};
}

}  // namespace quvo::device_plugins
