// A tiny HTTP/1.1 server on 127.0.0.1 for tests of HTTP clients: records every request whole and
// answers each with what the test's handler returns, one connection per request.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quvo::tests {

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;                // path and query, as sent
    std::vector<std::string> headers;  // "Name: value" lines, as sent
    std::string body;
    // The value of the first header of this name (case-insensitive), or "".
    std::string header(std::string_view name) const;
  };
  struct Response {
    int status = 200;
    std::string reason = "OK";
    std::string content_type = "application/json";
    std::string body;
    // Held back this long before answering; the server's end cuts the wait short.
    std::chrono::milliseconds delay{0};
  };
  using Handler = std::function<Response(const Request&)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string base() const;
  std::vector<Request> requests() const;

 private:
  void accept_until_stopped();
  void serve(int connection);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> is_stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  std::vector<Request> requests_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace quvo::tests
