// The update feed "latest.json": the newest release and, per platform, where its file is and
// the minisign signature of that file. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/core/application_context.hpp"
#include "shell/core/result.hpp"

namespace quvo::shell::services {

// The release the feed offers this platform.
struct Release {
  core::SemVer version;
  std::string version_text;          // as the feed writes it
  std::optional<std::string> date;   // "pub_date"
  std::optional<std::string> notes;  // "notes"
  std::string url;
  std::string signature;  // Base64 of the minisign signature file of the file at `url`
  std::string raw_json;   // the whole feed document
};

// The feed's key of the platform this program was built for, e.g. "linux-x86_64".
std::string_view this_platform();

// Nothing when the feed's version is not newer than `running`: an older or equal release need not
// carry this platform at all. A newer one must.
core::Result<std::optional<Release>> parse_feed(std::string_view text, std::string_view platform,
                                                const core::SemVer& running);

}  // namespace quvo::shell::services
