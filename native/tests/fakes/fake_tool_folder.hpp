// A private folder of fake system tools that record the argv of every call, searched first by the
// commands (QUVO_TOOLS_DIR) while the object lives. One at a time per process.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quvo::tests {

class FakeToolFolder {
 public:
  FakeToolFolder();
  FakeToolFolder(const FakeToolFolder&) = delete;
  FakeToolFolder& operator=(const FakeToolFolder&) = delete;
  ~FakeToolFolder();

  // A tool `name` that records its arguments (argv[0] left out) and exits with `exit_code`.
  void add_recording_tool(const std::string& name, int exit_code = 0);

  // The arguments of every call of `name`, sorted, since tools started side by side finish in any
  // order. Tools that are not waited for record a moment after they start, so this waits up to
  // `timeout_ms` for at least `at_least` calls and then until none has come for a short while.
  std::vector<std::vector<std::string>> calls(const std::string& name, std::size_t at_least = 0,
                                              int timeout_ms = 5000) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<std::string> previous_;
};

}  // namespace quvo::tests
