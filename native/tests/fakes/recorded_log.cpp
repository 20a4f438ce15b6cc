// Installing a recording logger for the object's life, and the stderr logger again afterwards.
#include "tests/fakes/recorded_log.hpp"

namespace quvo::tests {

using shell::runtime::Logger;
using shell::runtime::LogLevel;

RecordedLog::RecordedLog() {
  shell::runtime::install_logger(std::make_shared<const Logger>(
      LogLevel::Info,
      std::vector<Logger::Sink>{[shared = shared_](LogLevel level, const std::string& line) {
        std::lock_guard lock(shared->mutex);
        shared->lines.emplace_back(level, line);
      }}));
}

RecordedLog::~RecordedLog() {
  shell::runtime::install_logger(std::make_shared<const Logger>(
      LogLevel::Info, std::vector<Logger::Sink>{shell::runtime::stderr_sink()}));
}

std::vector<RecordedLog::Line> RecordedLog::lines() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->lines;
}

}  // namespace quvo::tests
