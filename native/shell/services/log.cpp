// The process-wide logger and its two outputs, standard error and syslog.
#include "shell/services/log.hpp"

#include <syslog.h>

#include "shell/core/control_character.hpp"

#include <cerrno>
#include <cstdio>
#include <mutex>

namespace quvo::shell::services {
namespace {

std::mutex logger_mutex;
std::shared_ptr<const Logger> installed;

std::shared_ptr<const Logger> current_logger() {
  std::lock_guard lock(logger_mutex);
  if (!installed)
    installed = std::make_shared<const Logger>(LogLevel::Info, std::vector{stderr_sink()});
  return installed;
}

const char* level_name(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return "ERROR";
    case LogLevel::Warn:
      return "WARN";
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Debug:
      return "DEBUG";
    case LogLevel::Trace:
      return "TRACE";
  }
  return "INFO";
}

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

Logger::Logger(LogLevel threshold, std::vector<Sink> sinks)
    : threshold_(threshold), sinks_(std::move(sinks)) {}

void Logger::write(LogLevel level, std::string_view area, std::string_view message) const {
  if (level > threshold_) return;
  const std::string line = log_line(area, message);
  for (const auto& sink : sinks_) sink(level, line);
}

std::string log_line(std::string_view area, std::string_view message) {
  const std::string raw = "[" + std::string(area) + "] " + std::string(message);
  std::string line;
  line.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    if (auto length = core::control_character_length(raw, i)) {
      line.push_back(' ');
      i += length;
    } else {
      line.push_back(raw[i++]);
    }
  }
  return line;
}

Logger::Sink stderr_sink() {
  return [](LogLevel level, const std::string& line) {
    std::fprintf(stderr, "%s %s\n", level_name(level), line.c_str());
  };
}

Logger::Sink system_log_sink() {
  // The identity stays valid for the whole process, as openlog requires.
  openlog(program_invocation_short_name, LOG_PID, LOG_USER);
  return [](LogLevel level, const std::string& line) {
    syslog(syslog_priority(level), "%s", line.c_str());
  };
}

void install_logger(std::shared_ptr<const Logger> logger) {
  std::lock_guard lock(logger_mutex);
  installed = std::move(logger);
}

void log(LogLevel level, std::string_view area, std::string_view message) {
  current_logger()->write(level, area, message);
}

core::Plugin make_log_plugin(LogLevel threshold) {
  return {"log", {}, [threshold](core::AppHandle&) -> core::Result<void> {
            install_logger(std::make_shared<const Logger>(
                threshold, std::vector{stderr_sink(), system_log_sink()}));
            return {};
          }};
}

}  // namespace quvo::shell::services
