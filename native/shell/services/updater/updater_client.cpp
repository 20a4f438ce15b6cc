// Trying each feed in turn, checking the signature before keeping a download, installing once.
#include "shell/services/updater/updater_client.hpp"

#include "shell/runtime/log.hpp"
#include "shell/services/fs/replace_file.hpp"
#include "shell/services/updater/updater_signature.hpp"
#include "shell/services/updater/updater_version.hpp"

namespace quvo::shell::services {
namespace {

// Finds a newer release in the configured feeds, downloads it and puts it in place of the program
// file. A download becomes a VerifiedUpdate only after its signature matches the configured key,
// and installing accepts nothing else. The installed_ flag, guarded by install_mutex_, joins both
// ends: once it is set, checks report no update and further installs are refused.
constexpr long kNoContent = 204;

core::Result<HttpAnswer> updater_get(const std::string& url, const HttpHeaders& headers,
                                     const DownloadProgress* progress, std::uint64_t max_body_bytes,
                                     std::chrono::milliseconds time_limit) {
  HttpRequest request;
  request.url = url;
  request.headers = headers;
  request.user_agent = "quvo-updater";
  request.max_body_bytes = max_body_bytes;
  request.progress = progress;
  request.total_limit = time_limit;
  return HttpClient().send(request);
}

}  // namespace

UpdaterClient::UpdaterClient(UpdaterSettings settings) : settings_(std::move(settings)) {}

bool UpdaterClient::is_newer(const Release& release) const {
  return compare_versions(release.version, settings_.current_version) > 0;
}

core::Result<std::optional<Release>> UpdaterClient::check_endpoint(const std::string& endpoint,
                                                                   const HttpHeaders& headers) {
  auto answer =
      updater_get(endpoint, headers, nullptr, settings_.max_feed_bytes, settings_.feed_time_limit);
  if (!answer) return answer.failure();
  // A feed with nothing to offer is a success holding no release, so the caller does not go on to
  // the next feed.
  if (answer->status == kNoContent) return std::optional<Release>{};
  if (answer->status != 200)
    return core::fail("the update feed " + endpoint + " answered HTTP " +
                      std::to_string(answer->status));
  return parse_feed(answer->body, settings_.platform, settings_.current_version);
}

core::Result<std::optional<Release>> UpdaterClient::check(const HttpHeaders& headers) {
  {
    // The lock covers only the reading of the flag, so slow feed requests do not hold up an
    // install.
    std::lock_guard lock(install_mutex_);
    if (installed_) return std::optional<Release>{};
  }
  if (settings_.endpoints.empty()) return core::fail("no update feed is configured");
  // A placeholder that is never returned: the list is not empty here, so the loop overwrites it.
  core::Result<std::optional<Release>> last = core::fail("");
  for (const auto& endpoint : settings_.endpoints) {
    last = check_endpoint(endpoint, headers);
    // Any working answer ends the search, even one without a release. If the first feed fails and
    // the second answers 204, the first error is logged and the result is "no update". Only when
    // all feeds fail does the last error reach the caller.
    if (last) return last;
    runtime::log(runtime::LogLevel::Warn, "updater", last.error());
  }
  return last;
}

core::Result<VerifiedUpdate> UpdaterClient::download(const Release& release,
                                                     const HttpHeaders& headers,
                                                     const DownloadProgress* progress) {
  // The key and the signature are parsed before the request, so a malformed one fails without a
  // download.
  auto key_file = decode_base64(settings_.pubkey);
  if (!key_file) return core::fail("the update key is not Base64 text");
  auto key = parse_minisign_key(*key_file);
  if (!key) return key.failure();
  auto signature_file = decode_base64(release.signature);
  if (!signature_file) return core::fail("the update's signature is not Base64 text");
  auto signature = parse_minisign_signature(*signature_file, *key);
  if (!signature) return signature.failure();

  auto answer = updater_get(release.url, headers, progress, settings_.max_download_bytes,
                            settings_.download_time_limit);
  if (!answer) return answer.failure();
  if (answer->status != 200)
    return core::fail("the update download answered HTTP " + std::to_string(answer->status));
  if (auto verified = verify_minisign(answer->body, *signature, *key); !verified)
    return verified.failure();
  return VerifiedUpdate(release, std::move(answer->body));
}

core::Result<void> UpdaterClient::install(const VerifiedUpdate& update) {
  // Held until the file is replaced, so two installs at once cannot both find installed_ false.
  std::lock_guard lock(install_mutex_);
  const auto& release = update.release();
  if (installed_)
    return core::fail("an update is already installed; it applies on the next launch");
  // Equal versions are refused too: with 1.2.0 running, neither 1.2.0 nor 1.1.0 installs, even
  // with a valid signature.
  if (!is_newer(release))
    return core::fail("version " + release.version_text + " is not newer than the running " +
                      version_text(settings_.current_version));
  // A failed replacement returns before the flag is set, so installing can be tried again.
  if (auto replaced = replace_file(settings_.target, update.bytes_); !replaced) return replaced;
  installed_ = true;
  runtime::log(runtime::LogLevel::Info, "updater",
               "installed " + release.version_text + "; it applies on the next launch");
  return {};
}

}  // namespace quvo::shell::services
