// The system-tool seam: where the stand-ins are found, that they come before PATH, and that argv
// reaches a tool unchanged.
#include "src/platform/system_tools.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/fakes/fake_tool_folder.hpp"

namespace quvo::platform {
namespace {

namespace fs = std::filesystem;

// Checks which program a bare tool name leads to and which arguments it receives. The tests put
// small tools in a FakeToolFolder or on a PATH of their own and read the output or the start
// error. While a FakeToolFolder lives, stand_in_tool_folder answers with its path, so the test of
// the built folder uses none. PATH belongs to the whole process and goes back when SearchPath
// ends.
void write_tool(const fs::path& path, const std::string& script) {
  std::ofstream(path) << script;
  fs::permissions(path, fs::perms::owner_all);
}

// Sets PATH for the life of the object.
class SearchPath {
 public:
  // Copies the old value before setenv replaces it. PATH has to be set beforehand, since a string
  // cannot be built from null.
  explicit SearchPath(const std::string& value) : previous_(std::getenv("PATH")) {
    ::setenv("PATH", value.c_str(), 1);
  }
  ~SearchPath() { ::setenv("PATH", previous_.c_str(), 1); }

 private:
  std::string previous_;
};

TEST(SystemTools, TheAppFindsTheBuiltStandInsNextToItsExecutable) {
  const char* override_folder = std::getenv("QUVO_TOOLS_DIR");
  ASSERT_EQ(override_folder, nullptr) << "run without QUVO_TOOLS_DIR";
  const fs::path folder = stand_in_tool_folder();
  // Two levels up from the executable: /build/bin/app leads to /build/libexec/quvo/tools.
  EXPECT_EQ(folder, fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "libexec" /
                        "quvo" / "tools");
  EXPECT_EQ(::access((folder / "open").c_str(), X_OK), 0) << folder;
}

TEST(SystemTools, TheVariableNamesAnotherFolder) {
  tests::FakeToolFolder tools;
  EXPECT_EQ(stand_in_tool_folder(), tools.path().string());
}

TEST(SystemTools, StandInsComeBeforePathAndPathStillServes) {
  tests::FakeToolFolder tools;
  const fs::path elsewhere = tools.path() / "on-path";
  fs::create_directory(elsewhere);
  // The two tools named open print different words, so the output tells which one ran.
  write_tool(tools.path() / "open", "#!/bin/sh\necho stand-in\n");
  write_tool(elsewhere / "open", "#!/bin/sh\necho from-path\n");
  write_tool(elsewhere / "only-on-path", "#!/bin/sh\necho only-on-path\n");
  SearchPath path(elsewhere.string());

  auto open = run_tool({"open"});
  ASSERT_TRUE(open) << open.error();
  EXPECT_EQ(open->stdout_text, "stand-in\n");
  auto other = run_tool({"only-on-path"});
  ASSERT_TRUE(other) << other.error();
  EXPECT_EQ(other->stdout_text, "only-on-path\n");
}

TEST(SystemTools, ArgumentsArriveAsGivenWithoutAShell) {
  tests::FakeToolFolder tools;
  fs::copy_file(fs::path(QUVO_TEST_TOOLS_DIR) / "print-argv", tools.path() / "open");
  const std::vector<std::string> args = {
      "open", "two words", "a&b|c;d", "\"quoted\" 'too'", "$(touch x)", "caf\xC3\xA9 \xE2\x9C\x93",
      "",     "--"};
  auto run = run_tool(args);
  ASSERT_TRUE(run) << run.error();
  std::string expected;
  // Each argument ends with a zero byte, which no argument can contain, so the empty one still
  // shows. The loop starts at 1 because the tool's own name is not printed.
  for (std::size_t i = 1; i < args.size(); ++i) expected += args[i] + '\0';
  EXPECT_EQ(run->stdout_text, expected);
  // A shell would have run the substitution and created this file.
  EXPECT_FALSE(fs::exists("x"));
}

TEST(SystemTools, AMissingToolFailsToStartWithTheSystemText) {
  tests::FakeToolFolder tools;
  SearchPath path(tools.path().string());
  auto started = start_tool({"no-such-quvo-tool"});
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error(), "No such file or directory (os error 2)");
}

}  // namespace
}  // namespace quvo::platform
