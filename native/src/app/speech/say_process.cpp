// waitid with WNOWAIT waits without reaping; the reap takes the lock that every kill holds.
#include "src/app/speech/say_process.hpp"

#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <utility>

#include "src/platform/system_tools.hpp"

namespace quvo::app {

SayProcess::SayProcess(shell::runtime::Child child) : child_(std::move(child)) {}

void SayProcess::end() {
  std::shared_lock lock(reaping_);
  // Until it is reaped the pid stays ours, even once the process has exited.
  if (is_reaped_) return;
  (void)platform::run_tool({"kill", std::to_string(child_.pid())});
}

void SayProcess::wait() {
  // Waits without reaping, so that kills under way still find the pid ours.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(child_.pid()), &info, WEXITED | WNOWAIT) != 0 &&
         errno == EINTR) {
  }
  std::unique_lock lock(reaping_);
  (void)child_.try_wait();
  is_reaped_ = true;
}

}  // namespace quvo::app
