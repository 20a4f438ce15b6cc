// The one HTTP client, over libcurl. Addresses must be HTTPS; plain HTTP is taken only to this
// machine's loopback address (a local stand-in in tests), and redirects may lead only to HTTPS.
// Texts about a request name its address without the query, which may carry a key.
// Any thread; blocks the caller.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
  std::string content_type;
  std::string body;
};

// Told as the body arrives: its announced length once, then every chunk's size.
struct DownloadProgress {
  std::function<void(std::optional<std::uint64_t> content_length)> started;
  std::function<void(std::size_t chunk_length)> chunk;
};

struct HttpRequest {
  std::string url;
  HttpHeaders headers;
  // Sent as a POST when set; a POST follows no redirect, so its body goes to one place only.
  std::optional<std::string> body;
  std::string user_agent;  // none is sent when empty
  // A transfer cut short (fewer bytes than announced) is an error, never a shorter body. So is a
  // body longer than this, given up as soon as its announced length or the bytes so far pass it.
  std::uint64_t max_body_bytes = UINT64_MAX;
  const DownloadProgress* progress = nullptr;
  std::chrono::milliseconds connect_limit{30'000};
  // The whole request, its answer included: a peer that sends a byte now and then, just enough to
  // pass the stall guard, is given up at this.
  std::chrono::milliseconds total_limit{60'000};
};

// The address may be fetched: HTTPS, or plain HTTP to a literal loopback address.
core::Result<void> check_http_url(std::string_view url);

// `text` percent-encoded for a query value: everything but letters, digits and "-._~".
std::string query_escape(std::string_view text);

// A header a caller may add: a token name and a value without line breaks.
core::Result<void> check_header(std::string_view name, std::string_view value);

// Keeps its connection from one request to the next. One request at a time.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  core::Result<HttpAnswer> send(const HttpRequest& request);

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace quvo::shell::services
