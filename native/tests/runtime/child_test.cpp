// Started-but-not-awaited programs: killing, waiting from two threads, and no zombies left.
#include "shell/runtime/child.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

namespace quvo::shell::runtime {
namespace {

using namespace std::chrono_literals;

// Starts small system programs through Child and checks how they end: the status, the effect of a
// kill, and that nothing stays in the process table. The tests that release a Child early keep its
// pid and ask the kernel directly. A zombie keeps its entry in /proc, so a missing entry means the
// program has ended and was reaped.
bool is_process_entry_present(pid_t pid) {
  return ::access(("/proc/" + std::to_string(pid)).c_str(), F_OK) == 0;
}

TEST(Child, AKillFromAnotherThreadEndsTheProgramAWaiterWatches) {
  auto child = Child::start({"sleep", "30"});
  ASSERT_TRUE(child) << child.error();
  std::optional<Result<ExitStatus>> waited;
  std::thread waiter([&] { waited.emplace(child->wait()); });
  // The signal may come before the waiter has begun to wait; the status must reach it either way.
  ASSERT_TRUE(child->kill(SIGTERM));
  waiter.join();
  ASSERT_TRUE(waited.has_value() && waited->ok());
  EXPECT_EQ((*waited)->signal, SIGTERM);
}

TEST(Child, WaitingAgainGivesTheSameStatusAndAKillAfterwardsReachesNobody) {
  auto child = Child::start({"sh", "-c", "exit 4"});
  ASSERT_TRUE(child) << child.error();
  auto first = child->wait();
  ASSERT_TRUE(first) << first.error();
  EXPECT_EQ(first->code, 4);
  auto again = child->wait();
  ASSERT_TRUE(again) << again.error();
  EXPECT_EQ(again->code, 4);
  // The first wait has reaped the program, so its pid is free for reuse, yet kill still reports
  // success.
  EXPECT_TRUE(child->kill(SIGKILL)) << "the pid may already belong to another process";
}

TEST(Child, TryWaitTellsARunningProgramFromAnEndedOne) {
  auto child = Child::start({"sleep", "30"});
  ASSERT_TRUE(child) << child.error();
  auto running = child->try_wait();
  ASSERT_TRUE(running) << running.error();
  // The Result says the check worked; the empty optional inside it says the program still runs.
  EXPECT_EQ(*running, std::nullopt);
  ASSERT_TRUE(child->kill(SIGKILL));
  ASSERT_TRUE(child->wait());
  auto ended = child->try_wait();
  ASSERT_TRUE(ended && ended->has_value());
  EXPECT_EQ((*ended)->signal, SIGKILL);
}

TEST(Child, ReleasingAnEndedProgramReapsIt) {
  pid_t pid = 0;
  {
    auto child = Child::start({"true"});
    ASSERT_TRUE(child) << child.error();
    pid = child->pid();
    siginfo_t info{};
    // WNOWAIT waits for the end but leaves the program unreaped, so that work is left to the
    // release of the Child.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
  }
  int raw = 0;
  // waitpid would return the pid of an unreaped child. ECHILD means there is none left to wait
  // for.
  EXPECT_EQ(::waitpid(pid, &raw, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD) << "a zombie was left behind";
}

TEST(Child, ReleasingARunningProgramLetsItRunAndReapsItWhenItEnds) {
  int to_child[2];
  int from_child[2];
  // Without O_CLOEXEC cat would also inherit the write end of its own input and never see it end.
  ASSERT_EQ(::pipe2(to_child, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(from_child, O_CLOEXEC), 0);
  pid_t pid = 0;
  {
    auto child = Child::start({"cat"}, {}, {to_child[0], from_child[1], -1});
    ASSERT_TRUE(child) << child.error();
    pid = child->pid();
  }
  ::close(to_child[0]);
  ::close(from_child[1]);

  ASSERT_EQ(::write(to_child[1], "alive", 5), 5);
  char echoed[5] = {};
  ASSERT_EQ(::read(from_child[0], echoed, sizeof echoed), 5) << "released, but no longer running";
  EXPECT_EQ(std::string(echoed, 5), "alive");

  ::close(to_child[1]);
  char rest = 0;
  // Reads end of file: cat ended when its input closed, and this process has already closed its
  // own copy of the write end.
  EXPECT_EQ(::read(from_child[0], &rest, 1), 0);
  ::close(from_child[0]);
  // The output can close shortly before the program is reaped, so the entry is polled for up to 60
  // seconds instead of checked once.
  for (auto give_up = std::chrono::steady_clock::now() + 60s;
       is_process_entry_present(pid) && std::chrono::steady_clock::now() < give_up;) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_FALSE(is_process_entry_present(pid)) << "a zombie was left behind";
}

TEST(Child, AMissingProgramFailsWithTheSystemsDescription) {
  // The failure comes back from start itself, not as an exit status from wait.
  auto child = Child::start({"quvo-no-such-program", "--"});
  ASSERT_FALSE(child);
  EXPECT_EQ(child.error(), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace quvo::shell::runtime
