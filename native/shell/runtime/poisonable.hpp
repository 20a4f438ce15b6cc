// A value behind a mutex that remembers when a holder left by an exception. Any thread.
//
// The mark is never cleared: a holder that unwound may have left the value half changed, and each
// reader decides what that means for it.
#pragma once

#include <exception>
#include <mutex>
#include <utility>

namespace quvo::shell::runtime {

template <class T>
class Poisonable {
 public:
  class Guard {
   public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
      if (std::uncaught_exceptions() > exceptions_at_entry_) owner_.is_poisoned_ = true;
    }

    // Whether an earlier holder left by an exception; access is granted either way.
    bool is_poisoned() const { return was_poisoned_; }
    T& operator*() const { return owner_.value_; }
    T* operator->() const { return &owner_.value_; }

   private:
    friend class Poisonable;
    explicit Guard(Poisonable& owner)
        : owner_(owner),
          lock_(owner.mutex_),
          was_poisoned_(owner.is_poisoned_),
          exceptions_at_entry_(std::uncaught_exceptions()) {}

    Poisonable& owner_;
    std::unique_lock<std::mutex> lock_;
    bool was_poisoned_;
    int exceptions_at_entry_;
  };

  template <class... Args>
  explicit Poisonable(Args&&... args) : value_(std::forward<Args>(args)...) {}
  Poisonable(const Poisonable&) = delete;
  Poisonable& operator=(const Poisonable&) = delete;

  // Waits for the mutex.
  Guard lock() { return Guard(*this); }

 private:
  std::mutex mutex_;
  T value_;
  bool is_poisoned_ = false;  // guarded by mutex_
};

}  // namespace quvo::shell::runtime
