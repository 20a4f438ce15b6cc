// Requests over one reused curl handle, with schemes pinned before and after redirects and header
// lines checked for breaks.
#include "shell/services/http_client.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>

namespace quvo::shell::services {
namespace {

// A transfer slower than a byte a second for this long has stalled.
constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;

// However many threads arrive, curl's global set-up runs once here, and the others wait until it
// is done.
void start_curl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The address as texts name it: without the query or fragment, where a key may travel.
std::string address_text(std::string_view url) {
  return std::string(url.substr(0, url.find_first_of("?#")));
}

struct UrlParts {
  std::string scheme;
  std::string host;
};

core::Result<UrlParts> url_parts(std::string_view url) {
  start_curl();
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (!parsed) return core::fail("out of memory");
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
    return core::fail("not an address: " + address_text(url));
  UrlParts parts;
  for (auto [part, out] :
       {std::pair{CURLUPART_SCHEME, &parts.scheme}, std::pair{CURLUPART_HOST, &parts.host}}) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
      return core::fail("not an address: " + address_text(url));
    *out = text;
    curl_free(text);
  }
  return parts;
}

// Literal loopback addresses only: a name could be made to resolve elsewhere.
bool is_loopback(const std::string& host) {
  // The URL parser hands back an IPv6 host in its brackets, so that is the form compared.
  if (host == "[::1]") return true;
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

bool is_token_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// What one send() shares with on_data. It can live on send()'s stack because curl_easy_perform
// returns only when the transfer is over.
struct Transfer {
  CURL* curl = nullptr;
  const DownloadProgress* progress = nullptr;
  std::uint64_t max_body = UINT64_MAX;
  bool announced = false;
  bool is_too_large = false;
  std::string body;

  // The announced length counts too, so a body known to be too big is given up at its first chunk.
  // curl gives -1 when none was announced, and then only the running count decides: with a cap of
  // 10 and 8 bytes held, 2 more fit and 3 do not.
  bool would_pass_the_cap(std::size_t more) const {
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return (length >= 0 && static_cast<std::uint64_t>(length) > max_body) ||
           body.size() + more > max_body;
  }

  // Progress tells of the file itself, not of an error page.
  bool is_success() const {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
  }

  void announce() {
    if (announced) return;
    // Set before the success test, so an error page uses up the one announcement without calling
    // `started`.
    announced = true;
    if (!progress || !progress->started || !is_success()) return;
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    progress->started(length >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(length))
                                  : std::nullopt);
  }
};

size_t on_data(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t length = size * count;
  if (transfer->would_pass_the_cap(length)) {
    transfer->is_too_large = true;
    return 0;  // ends the transfer with a write error
  }
  try {
    transfer->announce();
    if (transfer->progress && transfer->progress->chunk && transfer->is_success())
      transfer->progress->chunk(length);
    transfer->body.append(data, length);
  } catch (const std::exception&) {
    return 0;  // ends the transfer with a write error; nothing unwinds through libcurl
  }
  return length;
}

// The address's scheme when the address may be fetched.
core::Result<std::string> allowed_scheme(std::string_view url) {
  auto parts = url_parts(url);
  if (!parts) return parts.failure();
  if (parts->scheme == "https") return parts->scheme;
  if (parts->scheme == "http" && is_loopback(parts->host)) return parts->scheme;
  return core::fail("only HTTPS addresses are fetched, not " + address_text(url));
}

}  // namespace

core::Result<void> check_http_url(std::string_view url) {
  auto scheme = allowed_scheme(url);
  if (!scheme) return scheme.failure();
  return {};
}

std::string query_escape(std::string_view text) {
  start_curl();
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? std::string(escaped.get()) : std::string();
}

core::Result<void> check_header(std::string_view name, std::string_view value) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), is_token_char))
    return core::fail("not a header name: \"" + std::string(name) + "\"");
  // The explicit length 3 keeps the NUL in the searched set. A line break would begin a further
  // header, and a NUL would cut the line short when send() passes it on through c_str().
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    return core::fail("the value of header " + std::string(name) + " holds a line break");
  return {};
}

struct HttpClient::Handle {
  Handle() : curl(curl_easy_init()) {}
  ~Handle() {
    if (curl) curl_easy_cleanup(curl);
  }
  CURL* curl;
};

// The comma puts the global set-up before curl_easy_init. That may still return null, which send()
// reports rather than the constructor.
HttpClient::HttpClient() : handle_((start_curl(), std::make_unique<Handle>())) {}

// Defaulted here, where Handle is complete: unique_ptr needs that to delete it, and the header
// only declares it.
HttpClient::~HttpClient() = default;

core::Result<HttpAnswer> HttpClient::send(const HttpRequest& request) {
  const std::string& url = request.url;
  auto scheme = allowed_scheme(url);
  if (!scheme) return scheme.failure();
  for (const auto& [name, value] : request.headers)
    if (auto ok = check_header(name, value); !ok) return ok.failure();

  CURL* handle = handle_->curl;
  if (!handle) return core::fail("the request to " + address_text(url) + " cannot start");
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, curl_slist_free_all);
  auto add_line = [&list](const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (!grown) return false;
    // curl_slist_append returns the list's head, the same pointer once the list is not empty, so
    // ownership is released first: reset alone would free the list just grown. On failure the old
    // list is still owned and gets freed.
    list.release();
    list.reset(grown);
    return true;
  };
  for (const auto& [name, value] : request.headers)
    if (!add_line(name + ": " + value)) return core::fail("out of memory");
  // The body goes at once, without waiting for a 100 Continue.
  if (request.body && !add_line("Expect:")) return core::fail("out of memory");

  Transfer transfer{handle, request.progress, request.max_body_bytes};
  char error_text[CURL_ERROR_SIZE] = {};
  curl_easy_reset(handle);  // keeps the connection for reuse
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  // An http request lists https as well, since a redirect's target must be allowed by both lists:
  // a loopback address may redirect to https but not to http.
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, *scheme == "http" ? "http,https" : "https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  if (request.body) {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // curl keeps only a pointer to the body, which the caller's request holds throughout this
    // blocking call. The size is given apart, so the body may contain NUL bytes.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body->size()));
  } else {
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  }
  curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,::1");
  // Without this curl may use signals to time out name lookups, which does not suit a process with
  // several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(request.connect_limit.count()));
  // To curl, zero here means no limit. At the default of 60 s this ends a request no later than
  // the stall guard would, so that guard matters once a caller raises `total_limit`.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.total_limit.count()));
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  if (!request.user_agent.empty())
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.user_agent.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, list.get());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_text);

  CURLcode code = curl_easy_perform(handle);
  // Tested before the result code, since curl reports a passed cap merely as a write error.
  if (transfer.is_too_large)
    return core::fail("the download from " + address_text(url) + " is larger than " +
                      std::to_string(request.max_body_bytes) + " bytes");
  if (code != CURLE_OK)
    return core::fail("the download from " + address_text(url) + " failed: " +
                      (error_text[0] ? std::string(error_text) : curl_easy_strerror(code)));
  // Any HTTP status counts as an answer: a 404, or a 302 to a POST, comes back with its status and
  // body for the caller to judge.
  HttpAnswer answer;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer.status);
  char* content_type = nullptr;
  if (curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &content_type) == CURLE_OK && content_type)
    answer.content_type = content_type;
  // An empty body may never reach on_data, so `started` gets its call here; after an earlier
  // announcement this does nothing.
  transfer.announce();
  answer.body = std::move(transfer.body);
  return answer;
}

}  // namespace quvo::shell::services
