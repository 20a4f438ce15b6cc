// The updater's downloads over libcurl. Addresses must be HTTPS; plain HTTP is taken only from
// this machine's loopback address (a local feed in tests), and redirects may lead only to HTTPS.
// Any thread; blocks the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/core/result.hpp"

namespace quvo::shell::services {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpAnswer {
  long status = 0;
  std::string body;
};

// Told as the body arrives: its announced length once, then every chunk's size.
struct DownloadProgress {
  std::function<void(std::optional<std::uint64_t> content_length)> started;
  std::function<void(std::size_t chunk_length)> chunk;
};

core::Result<void> check_update_url(std::string_view url);

// A header a caller may add: a token name and a value without line breaks.
core::Result<void> check_header(std::string_view name, std::string_view value);

// A transfer cut short (fewer bytes than announced) is an error, never a shorter body. So is a
// body longer than `max_body_bytes`, given up as soon as its announced length or the bytes
// received so far pass it.
core::Result<HttpAnswer> http_get(const std::string& url, const HttpHeaders& headers,
                                  const DownloadProgress* progress = nullptr,
                                  std::uint64_t max_body_bytes = UINT64_MAX);

}  // namespace quvo::shell::services
