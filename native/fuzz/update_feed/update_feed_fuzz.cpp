// The update feed and the signature it carries, as a server could answer them: the feed is read
// for this platform, and the release's signature is checked as a download's would be, against a
// fixed file and a fixed key. No feed may make a signature hold for a file it was not made for.
#include <cstdint>
#include <string>
#include <string_view>

#include "expect.hpp"
#include "shell/services/updater/updater_feed.hpp"
#include "shell/services/updater/updater_signature.hpp"
#include "shell/services/updater/updater_version.hpp"

namespace {

using namespace quvo::shell;
using quvo::fuzz::expect;

// A key made by minisign for these seeds only; its secret half was thrown away.
constexpr std::string_view kPubkey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgQjFBMjIxRTg5MDIzMDNBMgpSV1NpQXlPUTZDR2lz"
    "YTllS0pXdnkzWDU1T1c4TDU3OUd6bkpNSkNRWHdTbzVmNm85akxTb2h3Vwo=";
// The file the seeds' signatures were made over.
constexpr std::string_view kSignedFile = "quvo fuzz release file\n";

const services::MinisignKey& key() {
  static const services::MinisignKey parsed = [] {
    auto file = services::decode_base64(kPubkey);
    expect(file.ok(), "the key is Base64");
    auto key = services::parse_minisign_key(*file);
    expect(key.ok(), "the key is a minisign key");
    return *key;
  }();
  return parsed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const core::SemVer running = *services::parse_version("1.3.0");

  auto release = services::parse_feed(text, services::this_platform(), running);
  if (!release || !*release) return 0;
  expect(services::compare_versions((*release)->version, running) > 0,
         "only a newer release is offered");

  auto signature = services::decode_base64((*release)->signature);
  if (!signature) return 0;
  auto verified = services::verify_minisign(kSignedFile, *signature, key());
  if (!verified) return 0;
  std::string other(kSignedFile);
  other.back() ^= 1;
  expect(!services::verify_minisign(other, *signature, key()),
         "a signature holds only for the file it was made for");
  return 0;
}
