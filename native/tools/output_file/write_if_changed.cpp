#include "tools/output_file/write_if_changed.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

namespace quvo::tools {
namespace {

bool holds(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
  std::ifstream in(path, std::ios::binary);
  return in && std::string(std::istreambuf_iterator<char>(in), {}) == bytes;
}

}  // namespace

runtime::Result<bool> write_if_changed(const std::filesystem::path& path, const std::string& bytes) {
  if (holds(path, bytes)) return false;
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) return runtime::fail("cannot write " + partial.string());
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) return runtime::fail("cannot replace " + path.string() + ": " + error.message());
  return true;
}

}  // namespace quvo::tools
