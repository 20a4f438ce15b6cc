// A private folder of fake system tools for one test: it is searched first for every tool the
// commands start, and each fake can record the argv it was given.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quvo::tests {

class FakeTools {
 public:
  FakeTools() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quvo-connector-tools-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    ::setenv("QUVO_TOOLS_DIR", folder_.c_str(), 1);
  }
  ~FakeTools() {
    ::unsetenv("QUVO_TOOLS_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  FakeTools(const FakeTools&) = delete;
  FakeTools& operator=(const FakeTools&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

  // A tool that records its argv, then runs `script` (sh).
  void add(const std::string& name, const std::string& script) const {
    const auto file = folder_ / name;
    std::ofstream(file) << "#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" > \""
                        << argv_file(name).string() << ".part\"\nmv \"" << argv_file(name).string()
                        << ".part\" \"" << argv_file(name).string() << "\"\n"
                        << script << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }

  // A tool that prints `output` exactly and exits with `status`.
  void add_printing(const std::string& name, const std::string& output, int status = 0) const {
    const auto data = folder_ / (name + ".out");
    std::ofstream(data, std::ios::binary) << output;
    add(name, "cat '" + data.string() + "'\nexit " + std::to_string(status));
  }

  bool ran(const std::string& name) const { return std::filesystem::exists(argv_file(name)); }

  // The arguments after the program name, as the last run received them.
  std::vector<std::string> argv(const std::string& name) const {
    std::ifstream file(argv_file(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> parts;
    std::string part;
    while (std::getline(text, part, '\0')) parts.push_back(part);
    if (!parts.empty()) parts.erase(parts.begin());
    return parts;
  }

  // The script a fake osascript was given with "-e".
  std::string script(const std::string& name = "osascript") const {
    auto args = argv(name);
    EXPECT_EQ(args.size(), 2u);
    if (args.size() != 2) return {};
    EXPECT_EQ(args[0], "-e");
    return args[1];
  }

 private:
  std::filesystem::path argv_file(const std::string& name) const {
    return folder_ / (name + ".argv");
  }

  std::filesystem::path folder_;
};

}  // namespace quvo::tests
