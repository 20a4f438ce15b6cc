// The process-wide logger, and standard error as the output every process starts with.
#include "shell/runtime/log.hpp"

#include "shell/runtime/control_character.hpp"

#include <cstdio>
#include <mutex>

namespace quvo::shell::runtime {
namespace {

// Keeps one logger for the process behind a mutex and passes log calls to it. log copies the
// shared pointer under the lock but writes after releasing it, so a slow sink does not block other
// threads here, and a logger replaced meanwhile lives until its write ends. Sinks can therefore
// run on several threads at once.
std::mutex logger_mutex;
std::shared_ptr<const Logger> installed;

std::shared_ptr<const Logger> current_logger() {
  std::lock_guard lock(logger_mutex);
  // Also applies after a null logger was installed: the next line brings the default back.
  if (!installed)
    installed = std::make_shared<const Logger>(LogLevel::Info, std::vector{stderr_sink()});
  return installed;
}

}  // namespace

Logger::Logger(LogLevel threshold, std::vector<Sink> sinks)
    : threshold_(threshold), sinks_(std::move(sinks)) {}

void Logger::write(LogLevel level, std::string_view area, std::string_view message) const {
  // Later levels compare greater: with threshold Info, Warn passes and Debug is dropped before any
  // formatting.
  if (level > threshold_) return;
  const std::string line = log_line(area, message);
  for (const auto& sink : sinks_) sink(level, line);
}

std::string log_line(std::string_view area, std::string_view message) {
  return blank_control_characters("[" + std::string(area) + "] " + std::string(message));
}

Logger::Sink stderr_sink() {
  return [](LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

void install_logger(std::shared_ptr<const Logger> logger) {
  std::lock_guard lock(logger_mutex);
  installed = std::move(logger);
}

void log(LogLevel level, std::string_view area, std::string_view message) {
  current_logger()->write(level, area, message);
}

}  // namespace quvo::shell::runtime
