// Checking the feed, downloading a release and installing it in place of the program. Nothing is
// fetched before the release's signature is read and its key and comment hold, no file larger
// than the cap is taken, nothing is written before the signature holds for the file, only a
// strictly newer version is offered or installed, and once one update is installed in this process
// the feed offers nothing more: the new version runs from the next launch. A feed larger than its
// cap is refused as it arrives, and so is one slower than its time limit. Any thread; calls are
// serialized.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/application_context.hpp"
#include "shell/core/result.hpp"
#include "shell/services/http_client.hpp"
#include "shell/services/updater/updater_feed.hpp"

namespace quvo::shell::services {

// The largest file a release may have: several times the program's own size, and small enough
// that a download refused only by its signature cannot exhaust memory on the way.
inline constexpr std::uint64_t kMaxUpdateBytes = 256ull << 20;
// A feed is a few hundred bytes of JSON; one far beyond that is no feed, and is not read on.
inline constexpr std::uint64_t kMaxFeedBytes = 1ull << 20;

struct UpdaterSettings {
  std::vector<std::string> endpoints;  // tried in order until one answers
  std::string pubkey;                  // Base64 of a minisign public-key file
  core::SemVer current_version;
  std::filesystem::path target;  // the file an install replaces
  std::string platform = std::string(this_platform());
  std::uint64_t max_download_bytes = kMaxUpdateBytes;
  std::uint64_t max_feed_bytes = kMaxFeedBytes;
  // A feed that takes longer than this to arrive is given up and the next one tried; a release's
  // file may take longer on a slow line.
  std::chrono::milliseconds feed_time_limit{30'000};
  std::chrono::milliseconds download_time_limit{15 * 60'000};
};

// A release's file whose signature held. Only the client makes one.
class VerifiedUpdate {
 public:
  const Release& release() const { return release_; }

 private:
  friend class UpdaterClient;
  VerifiedUpdate(Release release, std::string bytes)
      : release_(std::move(release)), bytes_(std::move(bytes)) {}
  Release release_;
  std::string bytes_;
};

class UpdaterClient {
 public:
  explicit UpdaterClient(UpdaterSettings settings);

  const UpdaterSettings& settings() const { return settings_; }

  // The feed's release when it is newer than the running version; none when it is not, when the
  // feed answers 204 No Content, or after an install.
  core::Result<std::optional<Release>> check(const HttpHeaders& headers);
  core::Result<VerifiedUpdate> download(const Release& release, const HttpHeaders& headers,
                                        const DownloadProgress* progress);
  core::Result<void> install(const VerifiedUpdate& update);

 private:
  core::Result<std::optional<Release>> check_endpoint(const std::string& endpoint,
                                                      const HttpHeaders& headers);
  bool is_newer(const Release& release) const;

  UpdaterSettings settings_;
  std::mutex install_mutex_;
  bool installed_ = false;
};

}  // namespace quvo::shell::services
