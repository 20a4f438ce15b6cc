// A detached worker answers through a oneshot; one that dies unanswered becomes the error text.
#include "src/app/connectors/eventkit_worker.hpp"

#include <exception>
#include <thread>
#include <utility>

#include "shell/runtime/channel.hpp"
#include "shell/runtime/log.hpp"
#include "src/app/connectors/access_granted_block.hpp"

namespace quvo::app {

EventKitAnswer answer_from_eventkit_thread(std::function<void(EventKitSender)> worker) {
  auto [sender, receiver] = shell::runtime::oneshot<EventKitAnswer>();
  std::thread([worker = std::move(worker), sender = std::move(sender)]() mutable {
    try {
      worker(std::move(sender));
    } catch (const std::exception& e) {
      shell::runtime::log(shell::runtime::LogLevel::Error, "eventkit",
                          std::string("the worker failed: ") + e.what());
    } catch (...) {
      shell::runtime::log(shell::runtime::LogLevel::Error, "eventkit", "the worker failed");
    }
  }).detach();
  auto answer = receiver.recv();
  if (!answer) return shell::core::fail(kEventKitThreadError);
  return std::move(*answer);
}

std::unique_ptr<platform::EventStore> store_with_access(
    const platform::EventStoreFactory& new_store, AccessRequest request,
    std::chrono::milliseconds limit) {
  auto store = new_store();
  auto [own_sender, receiver] = shell::runtime::unbounded<bool>();
  ((*store).*request)(access_granted_block(own_sender));
  auto granted = receiver.recv_for(limit);
  if (!granted.has_value() || !*granted.value) return nullptr;
  return store;
}

}  // namespace quvo::app
