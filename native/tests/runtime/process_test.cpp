// Running programs: exact argv, refusals before start, both outputs, exit status, limits, lookup.
#include "shell/runtime/process.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quvo::shell::runtime {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Starts real programs through run and checks what comes back: either an output with both streams
// and an exit status, or an error text. Many cases drive sh with an inline script, while exact
// argument passing goes through print-argv from the tools folder fixed at build time. Tests that
// need programs of their own write them into a TempFolder that lives past the run call. Two
// parameterized suites cover refusals, where no marker file may appear, and the ways a program can
// end, where a failing exit still counts as a completed run.
const std::string kTools = QUVO_TEST_TOOLS_DIR;

// A fresh folder for tools written by one test, removed after it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "quvo-process-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs the string's own writable
    // buffer.
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }

  std::string path() const { return path_.string(); }
  void write_tool(const std::string& name, const std::string& script) const {
    const auto file = path_ / name;
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before it is started. Starting a file that is still open for writing can fail as busy.
    std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }

 private:
  fs::path path_;
};

// A part counts only once its closing NUL is found, so text after the last NUL is dropped and an
// empty argument stays as an empty part: "a\0\0b\0" gives "a", "" and "b".
std::vector<std::string> split_at_nul(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (auto end = text.find('\0'); end != std::string::npos; end = text.find('\0', start)) {
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

TEST(Run, PassesEveryArgumentExactlyAsOneArgument) {
  // Each of these would change if the arguments were joined into a shell line: the empty one would
  // vanish, the padded one lose its spaces, $HOME and `id` be expanded, and the line break split
  // the command.
  const std::vector<std::string> args = {
      "--",          "-n",          "",        " padded ", "a\"b'c", "$HOME; ls *",
      "back\\slash", "line\nbreak", "ünïcødé", "|||",      "`id`"};
  std::vector<std::string> argv = {kTools + "/print-argv"};
  argv.insert(argv.end(), args.begin(), args.end());
  auto output = run(argv);
  ASSERT_TRUE(output) << output.error();
  EXPECT_EQ(split_at_nul(output->stdout_text), args);
}

struct Refusal {
  const char* name;
  std::vector<std::string> argv;
  std::vector<std::pair<std::string, std::string>> environment;
  const char* error;
};

class RunRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(RunRefuses, BeforeAnythingStarts) {
  TempFolder folder;
  const std::string marker = folder.path() + "/started";
  std::vector<std::string> argv = GetParam().argv;
  // The folder's path is known only at run time, so the static table holds the word MARKER in its
  // place. Had touch been started, it would have created this file, which an error text alone
  // could not rule out.
  for (auto& arg : argv) {
    if (arg == "MARKER") arg = marker;
  }
  auto output = run(argv, {.environment = GetParam().environment});
  ASSERT_FALSE(output);
  EXPECT_EQ(output.error(), GetParam().error);
  EXPECT_FALSE(fs::exists(marker));
}

// The explicit lengths keep the NUL inside the strings; built from the literal alone, "touch\0x"
// would end after "touch", which is a real program. Positions count from the program name as 0, so
// the third entry is reported as argument 2.
INSTANTIATE_TEST_SUITE_P(Nul, RunRefuses,
                         testing::Values(Refusal{"InAnArgument",
                                                 {"touch", "MARKER",
                                                  std::string("say\0rm -rf", 10)},
                                                 {},
                                                 "argument 2 contains a NUL byte"},
                                         Refusal{"InTheProgramName",
                                                 {std::string("touch\0x", 7), "MARKER"},
                                                 {},
                                                 "the program name contains a NUL byte"},
                                         Refusal{"InAVariable",
                                                 {"touch", "MARKER"},
                                                 {{"QUVO_X", std::string("a\0b", 3)}},
                                                 "environment variable QUVO_X contains a NUL byte"},
                                         Refusal{"NoProgram", {}, {}, "no program to start"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Run, AMissingProgramFailsWithTheSystemsDescription) {
  auto output = run({"quvo-no-such-program"});
  ASSERT_FALSE(output);
  // A failed start is an error of run itself, not an output with the exit code 127 that a shell
  // would give.
  EXPECT_EQ(output.error(), "No such file or directory (os error 2)");
}

TEST(Run, ReadsLargeOutputOnBothStreamsWithoutStalling) {
  // Fills standard error first: reading standard output alone to its end would never finish.
  auto output = run({"sh", "-c",
                     "head -c 3000000 /dev/zero | tr '\\0' e >&2; "
                     "head -c 2000000 /dev/zero | tr '\\0' o"});
  ASSERT_TRUE(output) << output.error();
  // Both sizes are far above the 64 KiB a Linux pipe holds by default, so the program can end only
  // if run keeps draining each stream.
  EXPECT_EQ(output->stderr_text, std::string(3'000'000, 'e'));
  EXPECT_EQ(output->stdout_text, std::string(2'000'000, 'o'));
  EXPECT_TRUE(output->status.is_success());
}

struct Ending {
  const char* name;
  const char* script;
  ExitStatus expected;
};

class RunReportsHowTheProgramEnded : public testing::TestWithParam<Ending> {};

TEST_P(RunReportsHowTheProgramEnded, AsExitCodeOrSignal) {
  auto output = run({"sh", "-c", GetParam().script});
  ASSERT_TRUE(output) << output.error();
  EXPECT_EQ(output->status.code, GetParam().expected.code);
  EXPECT_EQ(output->status.signal, GetParam().expected.signal);
  EXPECT_EQ(output->status.is_success(), GetParam().expected.is_success());
}

// `$$` is the shell's own process id, so the very program that run started dies by the signal. Its
// code then stays 0, as with "exit 0", and only the signal field tells the two apart.
INSTANTIATE_TEST_SUITE_P(Statuses, RunReportsHowTheProgramEnded,
                         testing::Values(Ending{"Zero", "exit 0", {0, 0}},
                                         Ending{"Three", "exit 3", {3, 0}},
                                         Ending{"Highest", "exit 255", {255, 0}},
                                         Ending{"Terminated", "kill -TERM $$", {0, SIGTERM}},
                                         Ending{"Killed", "kill -KILL $$", {0, SIGKILL}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Run, GivesTheProgramAnEmptyStandardInput) {
  // Without arguments cat copies its standard input until the end, so an input that stayed open
  // would keep it waiting.
  auto output = run({"cat"});
  ASSERT_TRUE(output) << output.error();
  EXPECT_EQ(output->stdout_text, "");
}

TEST(Run, KeepsWhatIsWrittenBeforeAFailingExit) {
  auto output = run({"sh", "-c", "printf 'line\\n'; printf 'why' >&2; exit 1"});
  // The output is present although the program exits with 1, so callers have to look at the status
  // themselves.
  ASSERT_TRUE(output) << output.error();
  EXPECT_EQ(output->stdout_text, "line\n");
  EXPECT_EQ(output->stderr_text, "why");
  EXPECT_EQ(output->status.code, 1);
}

TEST(Run, KillsAProgramStillRunningAtTheTimeLimit) {
  auto output = run({"sleep", "30"}, {}, 100ms);
  ASSERT_FALSE(output);
  EXPECT_EQ(output.error(), "sleep did not finish within 100 ms and was stopped");
}

TEST(Run, KillsAProgramThatClosedItsOutputsButRunsPastTheLimit) {
  // exec turns the shell into sleep with both outputs closed, so run sees the end of both streams
  // at once and must still apply the limit while waiting for the exit. The error names sh, the
  // program that was asked for.
  auto output = run({"sh", "-c", "exec >&- 2>&- sleep 30"}, {}, 100ms);
  ASSERT_FALSE(output);
  EXPECT_EQ(output.error(), "sh did not finish within 100 ms and was stopped");
}

TEST(Run, AProgramWithinItsLimitAnswersNormally) {
  auto output = run({"sh", "-c", "printf ok"}, {}, 60s);
  ASSERT_TRUE(output) << output.error();
  EXPECT_EQ(output->stdout_text, "ok");
}

TEST(Run, LooksInTheSearchPathBeforePath) {
  TempFolder first;
  TempFolder second;
  // The system's true prints nothing, so the printed text shows which file was run.
  first.write_tool("true", "printf first");
  second.write_tool("true", "printf second");
  second.write_tool("quvo-only-second", "printf second");

  auto shadowed = run({"true"}, {.search_path = {first.path(), second.path()}});
  ASSERT_TRUE(shadowed) << shadowed.error();
  EXPECT_EQ(shadowed->stdout_text, "first");

  auto later_folder = run({"quvo-only-second"}, {.search_path = {first.path(), second.path()}});
  ASSERT_TRUE(later_folder) << later_folder.error();
  EXPECT_EQ(later_folder->stdout_text, "second");

  auto from_path = run({"true"});
  ASSERT_TRUE(from_path) << from_path.error();
  EXPECT_EQ(from_path->stdout_text, "") << "without a search path the system's tool runs";
}

TEST(Run, SkipsASearchFolderEntryThatIsNotExecutable) {
  TempFolder folder;
  // A file made by a stream has no execute permission, and the lookup must go on to the system's
  // true instead of failing here.
  std::ofstream(folder.path() + "/true") << "#!/bin/sh\nprintf wrong\n";
  auto output = run({"true"}, {.search_path = {folder.path()}});
  ASSERT_TRUE(output) << output.error();
  EXPECT_EQ(output->stdout_text, "");
}

TEST(Run, AddsAndOverridesEnvironmentVariables) {
  ::setenv("QUVO_RUN_INHERITED", "parent", 1);
  ::setenv("QUVO_RUN_REPLACED", "parent", 1);
  auto output = run({"sh", "-c",
                     "printf '%s,%s,%s' \"$QUVO_RUN_INHERITED\" \"$QUVO_RUN_REPLACED\" "
                     "\"$QUVO_RUN_ADDED\"; env | grep -c '^QUVO_RUN_REPLACED='"},
                    {.environment = {{"QUVO_RUN_REPLACED", "child"}, {"QUVO_RUN_ADDED", "new"}}});
  ::unsetenv("QUVO_RUN_INHERITED");
  ::unsetenv("QUVO_RUN_REPLACED");
  // The parent's variables are unset before this check, because a failed ASSERT returns at once
  // and would leave them to later tests.
  ASSERT_TRUE(output) << output.error();
  // The final 1 is grep's count of QUVO_RUN_REPLACED entries; appending the override beside the
  // inherited value would make it 2.
  EXPECT_EQ(output->stdout_text, "parent,child,new1\n");
}

}  // namespace
}  // namespace quvo::shell::runtime
