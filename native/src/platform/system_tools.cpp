// The stand-in folder from QUVO_TOOLS_DIR or beside the executable, put ahead of PATH for each run.
#include "src/platform/system_tools.hpp"

#include <cstdlib>
#include <filesystem>

namespace quvo::platform {

std::string stand_in_tool_folder() {
  if (const char* folder = std::getenv("QUVO_TOOLS_DIR"); folder && *folder) return folder;
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return (exe.parent_path().parent_path() / "libexec" / "quvo" / "tools").string();
}

shell::runtime::SpawnOptions tool_spawn_options() {
  shell::runtime::SpawnOptions options;
  if (auto folder = stand_in_tool_folder(); !folder.empty()) options.search_path.push_back(folder);
  return options;
}

shell::runtime::Result<shell::runtime::ProcessOutput> run_tool(
    const std::vector<std::string>& argv, std::optional<std::chrono::milliseconds> time_limit) {
  return shell::runtime::run(argv, tool_spawn_options(), time_limit);
}

shell::runtime::Result<shell::runtime::Child> start_tool(const std::vector<std::string>& argv) {
  return shell::runtime::Child::start(argv, tool_spawn_options());
}

}  // namespace quvo::platform
