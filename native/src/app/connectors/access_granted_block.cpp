// The completion only offers the answer to the waiting thread, so a late answer blocks nothing.
#include "src/app/connectors/access_granted_block.hpp"

namespace quvo::app {

platform::AccessCompletion access_granted_block(shell::runtime::Sender<bool> waiting_thread) {
  return [waiting_thread](bool granted) mutable { (void)waiting_thread.try_send(granted); };
}

}  // namespace quvo::app
