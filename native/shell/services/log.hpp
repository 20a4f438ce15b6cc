// The logging service: where the process's log lines go once the application starts. Any thread.
#pragma once

#include "shell/core/plugin.hpp"
#include "shell/runtime/log.hpp"

namespace quvo::shell::services {

runtime::Logger::Sink system_log_sink();

// Installs a logger at `threshold` to stderr and the system log when the application starts.
// The page may call none of its commands.
core::Plugin make_log_plugin(runtime::LogLevel threshold);

}  // namespace quvo::shell::services
