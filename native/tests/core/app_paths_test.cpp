// The per-user folders: the data folder under XDG_DATA_HOME and the configuration folder under
// XDG_CONFIG_HOME, each falling back to its place in the home folder when the variable is unset,
// empty or relative; none without a home.
#include "shell/core/app_paths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quvo::shell::core {
namespace {

// Sets the variables for one test and puts the earlier values back after it.
class Environment {
 public:
  void set(const char* name, std::optional<std::string> value) {
    const char* earlier = std::getenv(name);
    saved_.push_back({name, earlier ? std::optional<std::string>(earlier) : std::nullopt});
    apply(name, value);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) apply(it->first, it->second);
  }

 private:
  static void apply(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct FolderCase {
  std::optional<std::string> home;
  std::optional<std::string> data_home;
  std::optional<std::string> config_home;
  std::optional<std::string> data_dir;
  std::optional<std::string> config_dir;
};

class AppFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(AppFolders, FollowTheXdgVariablesAndTheHomeFolder) {
  Environment environment;
  environment.set("HOME", GetParam().home);
  environment.set("XDG_DATA_HOME", GetParam().data_home);
  environment.set("XDG_CONFIG_HOME", GetParam().config_home);
  auto text = [](const std::optional<std::filesystem::path>& dir) {
    return dir ? std::optional<std::string>(dir->string()) : std::nullopt;
  };
  EXPECT_EQ(text(resolve_app_data_dir("app.test")), GetParam().data_dir);
  EXPECT_EQ(text(resolve_app_config_dir("app.test")), GetParam().config_dir);
}

INSTANTIATE_TEST_SUITE_P(
    AppPaths, AppFolders,
    testing::Values(
        FolderCase{"/h", std::nullopt, std::nullopt, "/h/.local/share/app.test",
                   "/h/.config/app.test"},
        FolderCase{"/h", "/d", "/c", "/d/app.test", "/c/app.test"},
        FolderCase{"/h", "", "relative/c", "/h/.local/share/app.test", "/h/.config/app.test"},
        FolderCase{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        FolderCase{"", std::nullopt, "/c", std::nullopt, "/c/app.test"}));

}  // namespace
}  // namespace quvo::shell::core
