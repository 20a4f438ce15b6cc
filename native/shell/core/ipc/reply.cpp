// The sink is taken on the first answer; a handle dropped or overwritten unanswered rejects.
#include "shell/core/ipc/reply.hpp"

#include <nlohmann/json.hpp>

#include "shell/core/ipc/refusals.hpp"
#include "shell/core/json_text.hpp"

namespace quvo::shell::core {

// Holds the pending answer as one std::function: while sink_ is set the call is open, and once it
// is empty the handle has nothing left to send. Every answer, the automatic rejection included,
// passes through send, which empties sink_.
Reply::Reply(Sink sink) : sink_(std::move(sink)) {}

Reply::Reply(Reply&& other) noexcept : sink_(std::exchange(other.sink_, nullptr)) {}

Reply& Reply::operator=(Reply&& other) noexcept {
  if (this != &other) {
    if (sink_) send(Kind::Error, unanswered_call());
    sink_ = std::exchange(other.sink_, nullptr);
  }
  return *this;
}

Reply::~Reply() {
  if (sink_) send(Kind::Error, unanswered_call());
}

void Reply::send(Kind kind, std::string text) {
  // Emptied before the call, so a sink that reaches this handle again finds it answered. A second
  // answer gets null here and is dropped.
  auto sink = std::exchange(sink_, nullptr);
  if (sink) sink(kind, std::move(text));
}

void Reply::resolve(const nlohmann::json& value) {
  send(Kind::Value, to_json_text(value));
}

void Reply::resolve_bytes(std::string bytes) {
  send(Kind::Bytes, std::move(bytes));
}

void Reply::reject(std::string message) {
  send(Kind::Error, std::move(message));
}

void Reply::answer(const Result<nlohmann::json>& result) {
  if (result.ok())
    resolve(*result);
  else
    reject(result.error());
}

}  // namespace quvo::shell::core
