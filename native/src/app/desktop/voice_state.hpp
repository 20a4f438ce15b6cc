// The tray follows the page's voice state: its tooltip and the label of its listen row.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace quvo::shell::core {
class AppHandle;
}

namespace quvo::app {

inline constexpr std::string_view kVoiceStateEvent = "quvo://voice-state";

struct TrayTexts {
  std::string_view tooltip;
  std::string_view listen_label;
};

// Any state other than "listening", "thinking" and "speaking" reads as idle.
TrayTexts tray_texts(std::string_view voice_state);

// Listener of "quvo://voice-state"; the payload is the state as a JSON string. Sets the tooltip
// directly when called on the main thread, where the page's events arrive (queueing the work to
// the main thread and waiting for it there would never return); from another thread it queues
// the work and waits. A poisoned listen-row lock leaves the label unchanged.
void on_voice_state(const shell::core::AppHandle& app, const nlohmann::json& payload);

}  // namespace quvo::app
