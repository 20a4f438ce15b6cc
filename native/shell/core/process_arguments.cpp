// Reading /proc/self/cmdline once, split at NULs, without the program's own name.
#include "shell/core/process_arguments.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quvo::shell::core {

// Splits the kernel's record of the command line into a vector built on the first call; the
// language makes that initialization run once even when threads race. Later calls share the same
// unchanging vector.
const std::vector<std::string>& process_arguments() {
  static const std::vector<std::string> arguments = [] {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> out;
    size_t start = 0;
    while (start < all.size()) {
      // For "app", NUL, "--x", NUL this yields "app" and "--x" with no empty tail; an empty
      // argument between two NULs is kept.
      size_t end = all.find('\0', start);
      if (end == std::string::npos) end = all.size();
      out.emplace_back(all, start, end - start);
      start = end + 1;
    }
    if (!out.empty()) out.erase(out.begin());
    return out;
  }();
  return arguments;
}

bool has_process_argument(std::string_view argument) {
  const auto& all = process_arguments();
  return std::find(all.begin(), all.end(), argument) != all.end();
}

}  // namespace quvo::shell::core
