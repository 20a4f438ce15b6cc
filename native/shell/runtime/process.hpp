// Running a program to its end and collecting what it wrote. Any thread; blocks the caller.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "shell/runtime/child.hpp"
#include "shell/runtime/result.hpp"

namespace quvo::shell::runtime {

struct ProcessOutput {
  ExitStatus status;
  std::string stdout_text;  // bytes as written, not decoded
  std::string stderr_text;
};

// The program reads an empty standard input. Both outputs are read at once, so a program that
// fills one while the other is read never stalls. A program still running at the time limit is
// killed and the run fails; without a limit the run waits as long as the program takes.
Result<ProcessOutput> run(const std::vector<std::string>& argv, const SpawnOptions& options = {},
                          std::optional<std::chrono::milliseconds> time_limit = std::nullopt);

}  // namespace quvo::shell::runtime
