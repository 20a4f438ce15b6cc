// A small HTTP/1.1 server on 127.0.0.1 for tests: each path answers a fixed response, or a
// responder answers every request; one request per connection, one connection at a time. A
// response can announce more bytes than it sends, to cut a transfer short, or be held back.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quvo::tests {

struct HttpResponse {
  int status = 200;
  std::string body;
  // When set, the Content-Length sent; the connection closes after `body` either way.
  std::optional<std::size_t> announced_length;
  std::string content_type;  // sent when not empty
  // Held back this long before answering; the server's end cuts the wait short.
  std::chrono::milliseconds delay{0};
  // When set, the body goes one byte at a time with this pause between, until the client leaves
  // or the server ends.
  std::chrono::milliseconds drip{0};
};

struct HttpRequestSeen {
  std::string path;
  std::string head;  // the request line and headers as received
  std::string body;  // as many bytes as its Content-Length announced

  // The value of the first header of this name (case-insensitive), or "".
  std::string header(std::string_view name) const;
};

using HttpResponder = std::function<HttpResponse(const HttpRequestSeen&)>;

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;
  // "http://localhost:<port>" + path: the same server, reached through a host name.
  std::string url_by_name(const std::string& path) const;
  void serve(const std::string& path, HttpResponse response);
  // Answers every request for a path that `serve` did not name.
  void respond(HttpResponder responder);
  std::vector<HttpRequestSeen> requests() const;

 private:
  void accept_loop();
  void answer(int connection);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, HttpResponse> routes_;
  HttpResponder responder_;
  std::vector<HttpRequestSeen> requests_;
  std::thread thread_;
};

}  // namespace quvo::tests
