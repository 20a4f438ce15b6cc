// Reading the feed: an older or equal version is no update; a missing field names what is missing.
#include "shell/services/updater/updater_feed.hpp"

#include <nlohmann/json.hpp>

#include "shell/core/json_text.hpp"
#include "shell/services/updater/updater_version.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Turns the feed's JSON text into a release for one platform, into nothing, or into a failure that
// says what is wrong. parse_feed settles the version first and reads the platform's entry just for
// a newer one. Of the two field readers, text_field makes a missing, non-text or empty value a
// failure, while optional_text lets a missing or non-text one pass as absent.
core::Result<std::string> text_field(const json& object, const char* key, std::string_view where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
    return core::fail("the update feed has no \"" + std::string(key) + "\" text" +
                      std::string(where));
  return it->get<std::string>();
}

std::optional<std::string> optional_text(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

// Chosen when the program is compiled, not from the running machine: a 32-bit x86 build on a
// 64-bit system still asks for linux-i686.
std::string_view this_platform() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#elif defined(__i386__)
  return "linux-i686";
#elif defined(__arm__)
  return "linux-armv7";
#else
  return "linux-unknown";
#endif
}

core::Result<std::optional<Release>> parse_feed(std::string_view text, std::string_view platform,
                                                const core::SemVer& running) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the check
  // below refuses.
  json feed = json::parse(text, nullptr, false);
  if (feed.is_discarded() || !feed.is_object())
    return core::fail("the update feed is not a JSON object");
  auto version_text = text_field(feed, "version", "");
  if (!version_text) return version_text.failure();
  auto version = parse_version(*version_text);
  if (!version) return core::fail("the update feed's version is " + version.error());
  // Feed 1.4.0 against running 1.4.0 compares as 0 and ends here, before a missing "platforms"
  // object could become a failure.
  if (compare_versions(*version, running) <= 0) return std::optional<Release>{};

  auto platforms = feed.find("platforms");
  if (platforms == feed.end() || !platforms->is_object())
    return core::fail("the update feed has no \"platforms\" object");
  auto entry = platforms->find(platform);
  if (entry == platforms->end() || !entry->is_object())
    return core::fail("the update feed has no release for " + std::string(platform));
  std::string where = " for " + std::string(platform);
  auto url = text_field(*entry, "url", where);
  if (!url) return url.failure();
  auto signature = text_field(*entry, "signature", where);
  if (!signature) return signature.failure();

  // Filled by position, so the order must follow the fields of Release. The last one is written
  // anew from the parsed object, not copied from `text`.
  return std::optional<Release>(Release{*version, *version_text, optional_text(feed, "pub_date"),
                                        optional_text(feed, "notes"), *url, *signature,
                                        core::to_json_text(feed)});
}

}  // namespace quvo::shell::services
