// The recording tools are shell scripts writing argv NUL-separated; reads wait for calls to settle.
#include "tests/fakes/fake_tool_folder.hpp"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace quvo::tests {
namespace {

// Makes a temporary folder, points the variable at it and writes shell scripts there that leave
// one file per call under calls/ and the tool's name. The reader lists those files until there are
// enough and their number holds steady, then splits each back into arguments. Scripts and reader
// share only the folder, so calls from other processes are seen too.
constexpr const char* kVariable = "QUVO_TOOLS_DIR";

// Every argument ends in a NUL, so empty ones survive: the bytes a, NUL, NUL, b, NUL give "a", ""
// and "b". Bytes after the last NUL are dropped.
std::vector<std::string> split_on_nul(const std::string& bytes) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
    parts.push_back(bytes.substr(start, end - start));
  return parts;
}

}  // namespace

FakeToolFolder::FakeToolFolder() {
  // mkdtemp writes the final name over the X's, so it needs a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "quvo-tools-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a fake tool folder");
  path_ = pattern;
  // Left empty when the variable was unset, so the destructor can tell unset from set to "".
  if (const char* previous = std::getenv(kVariable)) previous_ = previous;
  ::setenv(kVariable, path_.c_str(), 1);
}

FakeToolFolder::~FakeToolFolder() {
  if (previous_)
    ::setenv(kVariable, previous_->c_str(), 1);
  else
    ::unsetenv(kVariable);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void FakeToolFolder::add_recording_tool(const std::string& name, int exit_code) {
  // Each call writes its own file and renames it into place, so a reader never sees half a call.
  // Only absolute paths: the tool must work under whatever PATH a test gives it.
  const auto tool = path_ / name;
  // The temporary stream closes at the end of this statement, so the script is complete before it
  // is made executable.
  std::ofstream(tool)
      << "#!/bin/sh\n"
      << "calls=\"${0%/*}/calls/" << name << "\"\n"
      << "/bin/mkdir -p \"$calls\"\n"
      << "record=\"$calls/$(/bin/date +%s%N)-$$\"\n"
      << "printf '%s\\0' \"$@\" > \"$record.part\" && /bin/mv \"$record.part\" \"$record\"\n"
      << "exit " << exit_code << "\n";
  std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
}

std::vector<std::vector<std::string>> FakeToolFolder::calls(const std::string& name,
                                                            std::size_t at_least,
                                                            int timeout_ms) const {
  using Clock = std::chrono::steady_clock;
  constexpr auto kQuiet = std::chrono::milliseconds(250);
  const auto folder = path_ / "calls" / name;
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  std::vector<std::filesystem::path> records;
  auto last_change = Clock::now();
  for (;;) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), last; !error && it != last;
         it.increment(error)) {
      // A .part file is a call still being written.
      if (it->path().extension() != ".part") found.push_back(it->path());
    }
    const auto now = Clock::now();
    // Comparing counts is enough because records are only ever added.
    if (found.size() != records.size()) last_change = now;
    records = std::move(found);
    const bool enough = records.size() >= at_least;
    // At the deadline whatever was found is returned, even fewer than `at_least`. With `at_least`
    // 0 and no calls, this still waits the 250 ms.
    if (now >= end || (enough && now - last_change >= kQuiet)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::vector<std::vector<std::string>> out;
  for (const auto& record : records) {
    std::ifstream in(record, std::ios::binary);
    out.push_back(split_on_nul(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace quvo::tests
