// The process's log: one facility with a threshold level, written to standard error and the system
// log, each line naming its area in brackets ("[sql] ..."). Callers never pass secrets, tokens or
// the user's text. Any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

// Most severe first; a threshold keeps its own level and the ones above it.
enum class LogLevel { Error, Warn, Info, Debug, Trace };

class Logger {
 public:
  // Receives each kept line, already formatted as "[area] message".
  using Sink = std::function<void(LogLevel level, const std::string& line)>;

  Logger(LogLevel threshold, std::vector<Sink> sinks);
  void write(LogLevel level, std::string_view area, std::string_view message) const;

 private:
  LogLevel threshold_;
  std::vector<Sink> sinks_;
};

// "[area] message" on one line: control characters (line breaks too) become spaces, so text that
// came from elsewhere cannot forge further lines.
std::string log_line(std::string_view area, std::string_view message);

Logger::Sink stderr_sink();
Logger::Sink system_log_sink();

// Replaces the process's logger. Until one is installed, lines at Info and above go to stderr.
void install_logger(std::shared_ptr<const Logger> logger);
void log(LogLevel level, std::string_view area, std::string_view message);

// The logging service: installs a logger at `threshold` to stderr and the system log when the
// application starts. The page may call none of its commands.
core::Plugin make_log_plugin(LogLevel threshold);

}  // namespace quvo::shell::services
