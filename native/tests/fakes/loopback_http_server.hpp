// A small HTTP/1.1 server on 127.0.0.1 for tests: each path answers a fixed response, one request
// per connection. A response can announce more bytes than it sends, to cut a transfer short.
#pragma once

#include <atomic>
#include <cstdint>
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
};

struct HttpRequestSeen {
  std::string path;
  std::string head;  // the request line and headers as received
};

class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:<port>" + path
  std::string url(const std::string& path) const;
  void serve(const std::string& path, HttpResponse response);
  std::vector<HttpRequestSeen> requests() const;

 private:
  void accept_loop();
  void answer(int connection);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, HttpResponse> routes_;
  std::vector<HttpRequestSeen> requests_;
  std::thread thread_;
};

}  // namespace quvo::tests
