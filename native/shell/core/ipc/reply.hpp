// The one-shot answering handle of a page call. Movable to any thread; the first answer wins and a
// handle destroyed unanswered rejects its call, so every call is answered exactly once.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::core {

class Reply {
 public:
  // Value: compact JSON text. Bytes: raw bytes the page receives as an ArrayBuffer. Error: the
  // plain text the call rejects with.
  enum class Kind { Value, Bytes, Error };
  // Called at most once, on whichever thread answers; the sink hands it to the page's thread.
  using Sink = std::function<void(Kind kind, std::string text)>;

  explicit Reply(Sink sink);
  Reply(Reply&&) noexcept;
  Reply& operator=(Reply&&) noexcept;
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  ~Reply();

  void resolve(const nlohmann::json& value);
  void resolve_bytes(std::string bytes);
  void reject(std::string message);
  void answer(const Result<nlohmann::json>& result);
  bool is_answered() const { return !sink_; }

 private:
  void send(Kind kind, std::string text);
  Sink sink_;
};

}  // namespace quvo::shell::core
