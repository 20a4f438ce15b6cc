#include "tools/asset_pack/stream_cache.hpp"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "tools/output_file/write_if_changed.hpp"

namespace quvo::tools {

namespace {

constexpr const char* kSuffix = ".br";

// Entries appear only by rename, complete, so one that opens is whole.
std::optional<std::string> read_entry(const std::filesystem::path& stored) {
  std::ifstream in(stored, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

StreamCache::StreamCache(std::filesystem::path folder,
                         std::optional<std::filesystem::path> borrowed)
    : folder_(std::move(folder)), borrowed_(std::move(borrowed)) {}

runtime::Result<std::string> StreamCache::get_or_make(
    const std::string& key, const std::function<runtime::Result<std::string>()>& make) {
  {
    std::lock_guard lock(mutex_);
    used_.insert(key + kSuffix);
  }
  const std::filesystem::path stored = folder_ / (key + kSuffix);
  if (auto kept = read_entry(stored)) return std::move(*kept);
  if (borrowed_) {
    if (auto lent = read_entry(*borrowed_ / (key + kSuffix))) return std::move(*lent);
  }
  auto made = make();
  if (!made) return made;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // A cache that cannot be written only costs the next run its time.
  if (!error) (void)write_if_changed(stored, *made);
  return made;
}

void StreamCache::forget_unused() {
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder_, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code ignored;  // a stale entry left behind is harmless
    if (!used_.contains(it->path().filename().string()))
      std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace quvo::tools
