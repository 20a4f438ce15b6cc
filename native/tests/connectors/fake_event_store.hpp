// A calendar store whose access answer, events and reminders a test sets, and which records what
// the worker asked of it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "src/platform/event_store.hpp"

namespace quvo::tests {

// Plays a calendar store from a script the test keeps hold of. The worker may create and destroy
// stores, yet each one reads its answers from the shared EventStoreScript and writes its windows
// and fetch count back there, so the test can still look at them afterwards. The mutex guards what
// is recorded; the answers are read without it, so set them before the worker starts. Destroying
// the script joins the threads that answer late.
struct EventStoreScript {
  enum class Access { Granted, Refused, DroppedUnanswered, GrantedLate };
  Access access = Access::Granted;
  std::chrono::milliseconds late_by{0};
  std::vector<platform::CalendarEvent> events;
  std::optional<std::vector<platform::Reminder>> reminders = std::vector<platform::Reminder>{};
  bool fetch_answers = true;
  bool query_throws = false;

  // What the worker asked.
  std::mutex mutex;
  std::vector<std::pair<double, double>> windows;
  int fetches = 0;
  std::vector<std::thread> late_answers;

  ~EventStoreScript() {
    for (auto& thread : late_answers) thread.join();
  }
};

class FakeEventStore : public platform::EventStore {
 public:
  explicit FakeEventStore(std::shared_ptr<EventStoreScript> script) : script_(std::move(script)) {}

  void request_full_access_to_events(platform::AccessCompletion done) override { answer(done); }
  void request_full_access_to_reminders(platform::AccessCompletion done) override { answer(done); }

  std::vector<platform::CalendarEvent> events_between(double start, double end) override {
    // Throws before anything is recorded, so a failing query leaves no entry in windows.
    if (script_->query_throws) throw std::runtime_error("the store broke");
    std::lock_guard lock(script_->mutex);
    script_->windows.emplace_back(start, end);
    return script_->events;
  }

  void fetch_reminders(platform::RemindersCompletion done) override {
    if (script_->query_throws) throw std::runtime_error("the store broke");
    {
      std::lock_guard lock(script_->mutex);
      ++script_->fetches;
    }
    // The completion runs after the lock is released, so it may reach code that takes the same
    // mutex. With fetch_answers off, the fetch is counted but done is never called.
    if (script_->fetch_answers) done(script_->reminders);
  }

 private:
  void answer(platform::AccessCompletion done) {
    using Access = EventStoreScript::Access;
    switch (script_->access) {
      case Access::Granted:
        return done(true);
      case Access::Refused:
        return done(false);
      case Access::DroppedUnanswered:
        return;
      case Access::GrantedLate: {
        std::lock_guard lock(script_->mutex);
        // Captures copies of done and the delay, not the store, so the answer still arrives after
        // the store is gone.
        script_->late_answers.emplace_back([done, late_by = script_->late_by] {
          std::this_thread::sleep_for(late_by);
          done(true);
        });
        return;
      }
    }
  }

  std::shared_ptr<EventStoreScript> script_;
};

inline platform::EventStoreFactory fake_store_factory(std::shared_ptr<EventStoreScript> script) {
  return [script] { return std::make_unique<FakeEventStore>(script); };
}

}  // namespace quvo::tests
