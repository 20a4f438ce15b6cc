// Compressed streams kept between packing runs, one file per content named by the SHA-256 of its
// plain bytes: brotli at its highest quality takes about a minute for the front end, and a build
// usually changes only a few of its files.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "shell/runtime/result.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

class StreamCache {
 public:
  // `borrowed`, another pack's cache that no run changes meanwhile, is read when this one lacks a
  // stream and never written: a second pack of mostly the same files compresses only its own.
  explicit StreamCache(std::filesystem::path folder,
                       std::optional<std::filesystem::path> borrowed = std::nullopt);

  // The stream stored under `key` here or in the borrowed cache, or what `make` answers, stored
  // here for the next run. Safe to call from several threads for different keys.
  runtime::Result<std::string> get_or_make(
      const std::string& key, const std::function<runtime::Result<std::string>()>& make);

  // Drops the streams no call asked for since this cache was opened, so the folder holds one
  // build's worth.
  void forget_unused();

 private:
  std::filesystem::path folder_;
  std::optional<std::filesystem::path> borrowed_;
  std::mutex mutex_;
  std::set<std::string> used_;
};

}  // namespace quvo::tools
