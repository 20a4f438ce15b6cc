// What the calendar and reminder commands share: each call does its store work on a dedicated
// thread that answers exactly once, and asks for access with a bounded wait. Any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "shell/core/result.hpp"
#include "shell/runtime/oneshot.hpp"
#include "src/platform/event_store.hpp"

namespace quvo::app {

inline constexpr char kEventKitThreadError[] = "EventKit thread error";

struct EventKitWaits {
  std::chrono::milliseconds access{10'000};
  std::chrono::milliseconds reminder_fetch{10'000};
};

using EventKitAnswer = shell::core::Result<std::string>;
using EventKitSender = shell::runtime::OneShotSender<EventKitAnswer>;

// Starts `worker` on a new detached thread and waits without a limit for the answer it sends;
// a worker that ends without sending (it threw) gives kEventKitThreadError.
EventKitAnswer answer_from_eventkit_thread(std::function<void(EventKitSender)> worker);

using AccessRequest = void (platform::EventStore::*)(platform::AccessCompletion);

// A fresh store once `request` is granted within `limit`; null when access is refused or the
// answer does not come in time. The waiting thread keeps a sender of its own, so a store that
// drops the completion unanswered still waits out the limit.
std::unique_ptr<platform::EventStore> store_with_access(
    const platform::EventStoreFactory& new_store, AccessRequest request,
    std::chrono::milliseconds limit);

}  // namespace quvo::app
