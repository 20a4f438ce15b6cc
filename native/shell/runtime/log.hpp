// The process's log: one facility with a threshold level, each line naming its area in brackets
// ("[sql] ..."). Every layer writes through it; the log service installs where the lines go.
// Callers never pass secrets, tokens or the user's text. Any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quvo::shell::runtime {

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

// Each line as it is, on standard error.
Logger::Sink stderr_sink();

// Replaces the process's logger. Until one is installed, lines at Info and above go to stderr.
void install_logger(std::shared_ptr<const Logger> logger);
void log(LogLevel level, std::string_view area, std::string_view message);

}  // namespace quvo::shell::runtime
