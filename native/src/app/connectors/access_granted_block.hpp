// The completion of an EventKit or HealthKit access request. Any thread.
#pragma once

#include "shell/runtime/channel.hpp"
#include "src/platform/event_store.hpp"

namespace quvo::app {

// Only sends the answer to the waiting thread. Once that thread has stopped waiting the send
// fails quietly, so a late answer changes nothing.
platform::AccessCompletion access_granted_block(shell::runtime::Sender<bool> waiting_thread);

}  // namespace quvo::app
