// The system log as the second output of the process's log.
#include "shell/services/log.hpp"

#include <syslog.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace quvo::shell::services {
namespace {

using runtime::Logger;
using runtime::LogLevel;

int syslog_priority(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return LOG_ERR;
    case LogLevel::Warn:
      return LOG_WARNING;
    case LogLevel::Info:
      return LOG_INFO;
    case LogLevel::Debug:
    case LogLevel::Trace:
      return LOG_DEBUG;
  }
  return LOG_INFO;
}

}  // namespace

Logger::Sink system_log_sink() {
  // The identity stays valid for the whole process, as openlog requires.
  openlog(program_invocation_short_name, LOG_PID, LOG_USER);
  return [](LogLevel level, const std::string& line) {
    syslog(syslog_priority(level), "%s", line.c_str());
  };
}

core::Plugin make_log_plugin(LogLevel threshold) {
  return {"log", {}, [threshold](core::AppHandle&) -> core::Result<void> {
            runtime::install_logger(std::make_shared<const Logger>(
                threshold, std::vector{runtime::stderr_sink(), system_log_sink()}));
            return {};
          }};
}

}  // namespace quvo::shell::services
