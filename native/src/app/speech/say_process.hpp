// One running `say` process, kept with its handle. It is ended by running `kill <pid>` and reaped
// only while no such kill is under way, so a kill can never reach a process that has taken over
// its pid. Any thread.
#pragma once

#include <shared_mutex>

#include "shell/runtime/child.hpp"

namespace quvo::app {

class SayProcess {
 public:
  explicit SayProcess(shell::runtime::Child child);

  // Runs `kill <pid>` and waits for the tool, unless the process has already been reaped; what
  // the tool answers, and whether it starts at all, makes no difference.
  void end();
  // Blocks until the process has exited, whatever ended it, then reaps it.
  void wait();

 private:
  shell::runtime::Child child_;
  std::shared_mutex reaping_;  // shared by kills under way, exclusive for the reaping
  bool is_reaped_ = false;     // guarded by reaping_
};

}  // namespace quvo::app
