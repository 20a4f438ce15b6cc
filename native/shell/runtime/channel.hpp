// A multi-producer, single-consumer queue with room for a fixed number of items. Any thread.
//
// The channel closes for the receiver when the last sender is gone (every copy of a Sender counts),
// and for the senders when the receiver is gone. Items sent before the close are still received.
#pragma once

#include <cassert>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "shell/runtime/received.hpp"

namespace quvo::shell::runtime {

namespace detail {

template <class T>
struct ChannelState {
  explicit ChannelState(std::size_t capacity) : capacity(capacity) {}

  bool is_full() const { return items.size() >= capacity; }

  std::mutex mutex;
  std::condition_variable has_item_or_closed;
  std::condition_variable has_room_or_closed;
  std::deque<T> items;
  const std::size_t capacity;
  std::size_t senders = 1;
  bool has_receiver = true;
};

}  // namespace detail

template <class T>
struct Channel;
template <class T>
Channel<T> bounded(std::size_t capacity);

template <class T>
class Sender {
 public:
  Sender(const Sender& other) : state_(other.state_) {
    if (state_) {
      std::lock_guard lock(state_->mutex);
      ++state_->senders;
    }
  }
  Sender(Sender&& other) noexcept = default;
  Sender& operator=(Sender other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Sender() { reset(); }

  // Gives up this sender now; the last one to go closes the channel.
  void reset() {
    if (!state_) return;
    bool is_last = false;
    {
      std::lock_guard lock(state_->mutex);
      is_last = --state_->senders == 0;
    }
    if (is_last) state_->has_item_or_closed.notify_all();
    state_.reset();
  }

  // Never waits: false when the channel is full or closed, and the item is dropped.
  bool try_send(T item) {
    if (!state_) return false;
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->has_receiver || state_->is_full()) return false;
      state_->items.push_back(std::move(item));
    }
    state_->has_item_or_closed.notify_one();
    return true;
  }

  // Waits while the channel is full; false once the receiver is gone.
  bool send(T item) {
    if (!state_) return false;
    {
      std::unique_lock lock(state_->mutex);
      state_->has_room_or_closed.wait(lock,
                                      [&] { return !state_->has_receiver || !state_->is_full(); });
      if (!state_->has_receiver) return false;
      state_->items.push_back(std::move(item));
    }
    state_->has_item_or_closed.notify_one();
    return true;
  }

 private:
  template <class U>
  friend Channel<U> bounded(std::size_t capacity);
  explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
class Receiver {
 public:
  Receiver(Receiver&&) noexcept = default;
  Receiver& operator=(Receiver other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Receiver() {
    if (!state_) return;
    std::deque<T> dropped;
    {
      std::lock_guard lock(state_->mutex);
      state_->has_receiver = false;
      dropped.swap(state_->items);
    }
    state_->has_room_or_closed.notify_all();
  }

  // Waits for the next item; nullopt only when every sender is gone and nothing is left.
  std::optional<T> recv() {
    std::unique_lock lock(state_->mutex);
    state_->has_item_or_closed.wait(lock, [&] { return is_ready(); });
    return take(lock);
  }

  template <class Rep, class Period>
  Received<T> recv_for(std::chrono::duration<Rep, Period> limit) {
    std::unique_lock lock(state_->mutex);
    if (!state_->has_item_or_closed.wait_for(lock, limit, [&] { return is_ready(); })) {
      return {RecvStatus::Timeout, std::nullopt};
    }
    auto item = take(lock);
    return {item ? RecvStatus::Value : RecvStatus::Closed, std::move(item)};
  }

 private:
  template <class U>
  friend Channel<U> bounded(std::size_t capacity);
  explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  bool is_ready() const { return !state_->items.empty() || state_->senders == 0; }

  std::optional<T> take(std::unique_lock<std::mutex>& lock) {
    if (state_->items.empty()) return std::nullopt;
    std::optional<T> item(std::move(state_->items.front()));
    state_->items.pop_front();
    lock.unlock();
    state_->has_room_or_closed.notify_one();
    return item;
  }

  std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
struct Channel {
  Sender<T> sender;
  Receiver<T> receiver;
};

template <class T>
Channel<T> bounded(std::size_t capacity) {
  assert(capacity > 0 && "a channel without room could never deliver");
  auto state = std::make_shared<detail::ChannelState<T>>(capacity);
  return {Sender<T>(state), Receiver<T>(state)};
}

// For hand-overs whose senders must never wait or drop, such as a platform callback's answer.
template <class T>
Channel<T> unbounded() {
  return bounded<T>(std::numeric_limits<std::size_t>::max());
}

}  // namespace quvo::shell::runtime
