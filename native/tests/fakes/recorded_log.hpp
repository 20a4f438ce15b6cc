// The process's log kept for a test: while one lives, every line written at Info or above is
// recorded instead of printed. Any thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "shell/runtime/log.hpp"

namespace quvo::tests {

class RecordedLog {
 public:
  using Line = std::pair<shell::runtime::LogLevel, std::string>;

  RecordedLog();
  // Puts back the logger every process starts with.
  ~RecordedLog();
  RecordedLog(const RecordedLog&) = delete;
  RecordedLog& operator=(const RecordedLog&) = delete;

  std::vector<Line> lines() const;

 private:
  struct Shared {
    mutable std::mutex mutex;
    std::vector<Line> lines;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace quvo::tests
