// How the machine is powered, read from `pmset -g batt`, as a JSON text of
// {charging, percent, time_remaining}. Any thread; blocks until the tool ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::app {

struct BatteryStatus {
  bool charging = false;
  std::uint32_t percent = 100;
  std::string time_remaining;
};

// Fails only when pmset cannot be started.
shell::core::Result<std::string> get_battery_status();

// Every line with a "%" updates the status, so the last battery line wins.
BatteryStatus parse_battery_status(std::string_view output);

std::string battery_status_text(const BatteryStatus& status);

}  // namespace quvo::app
