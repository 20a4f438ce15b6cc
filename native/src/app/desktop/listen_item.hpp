// The tray menu's listen row, under management for the voice-state listener. Any thread.
#pragma once

#include <memory>

#include "shell/gtk/tray.hpp"
#include "shell/runtime/poisonable.hpp"

namespace quvo::app {

using ListenItem = shell::runtime::Poisonable<std::shared_ptr<shell::gtk::TrayMenuItem>>;

}  // namespace quvo::app
