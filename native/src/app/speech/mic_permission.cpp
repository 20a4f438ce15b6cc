// Asking only while undecided; the first completion takes the sender, so a second one is ignored.
#include "src/app/speech/mic_permission.hpp"

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "shell/runtime/oneshot.hpp"
#include "src/platform/mic_authorization.hpp"

namespace quvo::app {
namespace {

using platform::MediaAuthorization;

// Where the system's completion finds the waiting command's sender; the first completion takes
// it, so later ones find nothing to send with.
struct MicAccessSlot {
  std::mutex mutex;
  std::optional<shell::runtime::OneShotSender<bool>> sender;
};

void mic_access_done(MicAccessSlot& slot, bool granted) {
  std::lock_guard lock(slot.mutex);
  if (!slot.sender) return;
  (void)slot.sender->send(granted);
  slot.sender.reset();
}

}  // namespace

shell::core::Result<nlohmann::json> request_mic_permission(
    platform::MicAuthorization& authorization) {
  const auto status = authorization.authorization_status();
  if (status == MediaAuthorization::Authorized) return nlohmann::json(true);
  if (status != MediaAuthorization::NotDetermined) return nlohmann::json(false);

  auto [sender, receiver] = shell::runtime::oneshot<bool>();
  auto slot = std::make_shared<MicAccessSlot>();
  slot->sender.emplace(std::move(sender));
  // The channel keeps a completion that comes before the wait begins, even during this call.
  authorization.request_access([slot](bool granted) { mic_access_done(*slot, granted); });
  slot.reset();
  return nlohmann::json(receiver.recv().value_or(false));
}

}  // namespace quvo::app
