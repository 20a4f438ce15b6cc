// The clipboard monitor: a thread that looks at the clipboard's text every 2 seconds and emits
// "quvo://clipboard" whenever it has changed. The clipboard itself is read on the main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quvo::shell::core {
class AppHandle;
}

namespace quvo::app {

inline constexpr std::string_view kClipboardEvent = "quvo://clipboard";

// Which clipboard texts are news: a non-empty text that differs, byte for byte, from the one
// reported last. No text, or an empty one, leaves the last reported text as it was.
class ClipboardChanges {
 public:
  // `read` is what a poll found (nothing: no text on the clipboard); answers the text to report.
  std::optional<std::string> take(std::optional<std::string> read);

 private:
  std::string last_reported_;
};

// Starts the detached monitor thread; a thread that cannot be started ends start-up.
void start_clipboard_monitor(const shell::core::AppHandle& app);

// The monitor thread's body; never returns.
[[noreturn]] void clipboard_loop(shell::core::AppHandle app);

}  // namespace quvo::app
