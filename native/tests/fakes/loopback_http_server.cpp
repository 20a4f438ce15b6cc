// Listening on an ephemeral loopback port; each request is read whole, recorded, then answered.
#include "tests/fakes/loopback_http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quvo::tests {
namespace {

// Serves HTTP from one background thread, which takes connections in turn and closes each after
// its answer. A request is read up to the blank line and then to its Content-Length, recorded, and
// matched to a fixed route, the responder or a 404. Routes, responder and recorded requests are
// shared with the test's thread under `mutex_`. `stopping_` ends the accept loop and cuts delays
// and drips short.
void send_all(int fd, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
    // left into an error return, where SIGPIPE would end the test process.
    ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

const char* reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 404:
      return "Not Found";
    default:
      return "Status";
  }
}

std::string lower(std::string_view text) {
  std::string lowered(text);
  // tolower is undefined for negative values, so each char goes through unsigned char.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

}  // namespace

std::string HttpRequestSeen::header(std::string_view name) const {
  // The leading line break ties the match to the start of a header line: "Length" does not match
  // inside "Content-Length", and the request line is never searched as a header.
  const std::string wanted = "\r\n" + lower(name) + ":";
  const std::string lowered = lower(head);
  auto at = lowered.find(wanted);
  if (at == std::string::npos) return "";
  // Lowering keeps the length, so a position found in the lowered copy also fits `head`, which
  // still has the value's own case.
  at += wanted.size();
  auto end = head.find("\r\n", at);
  auto value = head.substr(at, end == std::string::npos ? std::string::npos : end - at);
  // A value of spaces alone gives npos here, which erases all of it.
  value.erase(0, value.find_first_not_of(' '));
  return value;
}

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The zeroed address asks for port 0, so the kernel picks a free one and getsockname reads it
  // back.
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  // Started last, as the loop uses the listener. Clients that connect earlier wait in the listen
  // queue.
  thread_ = std::thread([this] { accept_loop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The flag must be set before the join, or the loop would not end; the listener is closed only
  // once no thread polls it.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::url_by_name(const std::string& path) const {
  return "http://localhost:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::serve(const std::string& path, HttpResponse response) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(response);
}

void LoopbackHttpServer::respond(HttpResponder responder) {
  std::lock_guard lock(mutex_);
  responder_ = std::move(responder);
}

std::vector<HttpRequestSeen> LoopbackHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::accept_loop() {
  while (!stopping_) {
    pollfd ready{listener_, POLLIN, 0};
    // The 50 ms limit lets the loop notice `stopping_` when nobody connects.
    if (::poll(&ready, 1, 50) <= 0) continue;
    int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    answer(connection);
    ::close(connection);
  }
}

void LoopbackHttpServer::answer(int connection) {
  std::string head;
  char buffer[4096];
  // The blank line may be split between two reads, so all of `head` is searched each time.
  while (head.find("\r\n\r\n") == std::string::npos) {
    pollfd ready{connection, POLLIN, 0};
    if (::poll(&ready, 1, 2000) <= 0) return;
    ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    head.append(buffer, static_cast<size_t>(n));
  }
  auto first_space = head.find(' ');
  auto second_space = head.find(' ', first_space + 1);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from 4: "/a".
  std::string path = head.substr(first_space + 1, second_space - first_space - 1);

  const auto head_end = head.find("\r\n\r\n");
  // The last read may already hold the start of the body, so the bytes past the blank line go
  // there.
  HttpRequestSeen seen{path, head.substr(0, head_end), head.substr(head_end + 4)};
  const auto length_text = seen.header("Content-Length");
  const std::size_t length = length_text.empty() ? 0 : std::stoul(length_text);
  while (seen.body.size() < length) {
    pollfd ready{connection, POLLIN, 0};
    if (::poll(&ready, 1, 2000) <= 0) return;
    ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    seen.body.append(buffer, static_cast<size_t>(n));
  }

  HttpResponse response{404, "not found", std::nullopt};
  HttpResponder responder;
  {
    // The response and responder are copied out under the lock and used after it, so a responder
    // may itself call `serve` or `requests` without a deadlock.
    std::lock_guard lock(mutex_);
    requests_.push_back(seen);
    if (auto it = routes_.find(path); it != routes_.end())
      response = it->second;
    else
      responder = responder_;
  }
  if (responder) response = responder(seen);
  const auto answer_at = std::chrono::steady_clock::now() + response.delay;
  // Sleeping in 10 ms slices keeps a long delay from holding up the destructor's join.
  while (!stopping_ && std::chrono::steady_clock::now() < answer_at)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " " +
                      reason(response.status) + "\r\nConnection: close\r\n";
  if (!response.content_type.empty()) reply += "Content-Type: " + response.content_type + "\r\n";
  // A 204 carries no body, so it gets neither a length nor any bytes. With 100 announced and a
  // 10-byte body, the client sees the connection close 90 bytes early.
  if (response.status != 204)
    reply += "Content-Length: " +
             std::to_string(response.announced_length.value_or(response.body.size())) + "\r\n";
  reply += "\r\n";
  if (response.drip.count() == 0) {
    if (response.status != 204) reply += response.body;
    send_all(connection, reply);
    return;
  }
  send_all(connection, reply);
  for (char byte : response.body) {
    if (stopping_ || ::send(connection, &byte, 1, MSG_NOSIGNAL) != 1) return;
    std::this_thread::sleep_for(response.drip);
  }
}

}  // namespace quvo::tests
