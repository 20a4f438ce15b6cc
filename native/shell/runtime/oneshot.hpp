// A channel for exactly one value, from a thread or callback that answers once to one waiter.
// Any thread.
//
// A sender dropped without a value wakes the receiver as closed; a value sent after the receiver
// is gone is dropped without effect.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "shell/runtime/received.hpp"

namespace quvo::shell::runtime {

namespace detail {

template <class T>
struct OneShotState {
  std::mutex mutex;
  std::condition_variable settled;
  std::optional<T> value;
  bool has_sender = true;
  bool has_receiver = true;
};

}  // namespace detail

template <class T>
struct OneShot;
template <class T>
OneShot<T> oneshot();

template <class T>
class OneShotSender {
 public:
  OneShotSender(OneShotSender&&) noexcept = default;
  OneShotSender& operator=(OneShotSender other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~OneShotSender() { release(); }

  // Spends the sender. False when the receiver is gone or the sender was already spent.
  bool send(T value) {
    if (!state_) return false;
    bool is_delivered = false;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->has_receiver) {
        state_->value.emplace(std::move(value));
        is_delivered = true;
      }
    }
    release();
    return is_delivered;
  }

 private:
  friend OneShot<T> oneshot<T>();
  explicit OneShotSender(std::shared_ptr<detail::OneShotState<T>> state)
      : state_(std::move(state)) {}

  void release() {
    if (!state_) return;
    {
      std::lock_guard lock(state_->mutex);
      state_->has_sender = false;
    }
    state_->settled.notify_all();
    state_.reset();
  }

  std::shared_ptr<detail::OneShotState<T>> state_;
};

template <class T>
class OneShotReceiver {
 public:
  OneShotReceiver(OneShotReceiver&&) noexcept = default;
  OneShotReceiver& operator=(OneShotReceiver other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~OneShotReceiver() {
    if (!state_) return;
    std::optional<T> dropped;
    std::lock_guard lock(state_->mutex);
    state_->has_receiver = false;
    dropped.swap(state_->value);
  }

  // Waits without limit; nullopt when the sender went away without a value.
  std::optional<T> recv() {
    std::unique_lock lock(state_->mutex);
    state_->settled.wait(lock, [&] { return !state_->has_sender; });
    return std::exchange(state_->value, std::nullopt);
  }

  template <class Rep, class Period>
  Received<T> recv_for(std::chrono::duration<Rep, Period> limit) {
    std::unique_lock lock(state_->mutex);
    if (!state_->settled.wait_for(lock, limit, [&] { return !state_->has_sender; })) {
      return {RecvStatus::Timeout, std::nullopt};
    }
    auto value = std::exchange(state_->value, std::nullopt);
    return {value ? RecvStatus::Value : RecvStatus::Closed, std::move(value)};
  }

 private:
  friend OneShot<T> oneshot<T>();
  explicit OneShotReceiver(std::shared_ptr<detail::OneShotState<T>> state)
      : state_(std::move(state)) {}

  std::shared_ptr<detail::OneShotState<T>> state_;
};

template <class T>
struct OneShot {
  OneShotSender<T> sender;
  OneShotReceiver<T> receiver;
};

template <class T>
OneShot<T> oneshot() {
  auto state = std::make_shared<detail::OneShotState<T>>();
  return {OneShotSender<T>(state), OneShotReceiver<T>(state)};
}

}  // namespace quvo::shell::runtime
