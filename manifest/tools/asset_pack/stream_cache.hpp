// Compressed streams kept between packing runs, one file per content named by the SHA-256 of its
// plain bytes: brotli at its highest quality takes about a minute for the front end, and a build
// usually changes only a few of its files.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "shell/runtime/result.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

class StreamCache {
 public:
  explicit StreamCache(std::filesystem::path folder);

  // The stream stored under `key`, or what `make` answers, stored for the next run. Safe to call
  // from several threads for different keys.
  runtime::Result<std::string> get_or_make(const std::string& key,
                                           const std::function<runtime::Result<std::string>()>& make);

  // Drops the streams no call asked for since this cache was opened, so the folder holds one
  // build's worth.
  void forget_unused();

 private:
  std::filesystem::path folder_;
  std::mutex mutex_;
  std::set<std::string> used_;
};

}  // namespace quvo::tools
