// mkdtemp under the system's temporary folder; removal ignores what is already gone.
#include "tests/fakes/temp_dir.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quvo::tests {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quvo-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quvo::tests
