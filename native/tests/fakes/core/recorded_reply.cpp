// The reply's sink records into shared storage that outlives the handle, and wakes any waiter.
#include "tests/fakes/core/recorded_reply.hpp"

#include <chrono>

namespace quvo::tests {

// Records a command's answers so that a test can read them from any thread. The reply made here
// appends under the lock and wakes waiters; `answers` copies the list and `wait` returns the first
// entry.
shell::core::Reply RecordedReply::reply() {
  return shell::core::Reply([shared = shared_](shell::core::Reply::Kind kind, std::string text) {
    {
      std::lock_guard lock(shared->mutex);
      shared->answers.push_back({kind, std::move(text)});
    }
    shared->ready.notify_all();
  });
}

std::vector<Answer> RecordedReply::answers() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->answers;
}

std::optional<Answer> RecordedReply::wait(int timeout_ms) const {
  std::unique_lock lock(shared_->mutex);
  // The condition is tested before sleeping, so a timeout of 0 is a plain poll.
  shared_->ready.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                          [this] { return !shared_->answers.empty(); });
  if (shared_->answers.empty()) return std::nullopt;
  return shared_->answers.front();
}

}  // namespace quvo::tests
