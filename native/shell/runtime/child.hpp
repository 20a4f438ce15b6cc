// A program started by name with an explicit argv, never through a shell, and not yet waited for.
// Any thread; wait and kill may be called from different threads at the same time.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/runtime/result.hpp"

namespace quvo::shell::runtime {

struct SpawnOptions {
  // Folders searched for a program named without a slash, in order, before PATH.
  std::vector<std::string> search_path;
  // Variables added to the inherited environment; a name already there takes the new value.
  std::vector<std::pair<std::string, std::string>> environment;
};

struct ExitStatus {
  int code = 0;    // the program's exit code; 0 when a signal ended it
  int signal = 0;  // the signal that ended the program; 0 when it exited

  bool is_success() const { return signal == 0 && code == 0; }
};

// Descriptors a program gets as its standard input, output and error; -1 passes on ours.
struct StdioDescriptors {
  int input = -1;
  int output = -1;
  int error = -1;
};

class Child {
 public:
  // Fails before anything starts when an argument or variable holds a NUL byte; a program that
  // cannot be started fails with the system's description of why.
  static Result<Child> start(const std::vector<std::string>& argv, const SpawnOptions& options = {},
                             StdioDescriptors stdio = {});

  Child(Child&&) noexcept;
  Child& operator=(Child&&) noexcept;
  // Lets the program run on; it is reaped when it ends, so it leaves no zombie behind.
  ~Child();

  pid_t pid() const;
  // Blocks until the program has ended; later calls give the same status.
  Result<ExitStatus> wait();
  // nullopt while the program still runs.
  Result<std::optional<ExitStatus>> try_wait();
  // Does nothing once the program has been waited for: its pid may belong to another by then.
  Result<void> kill(int signal);

 private:
  struct State;
  explicit Child(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace quvo::shell::runtime
