// The system clipboard's text. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quvo::shell::gtk {

// Asks the clipboard for its text; `done` runs on the main thread, now or later, with it or with
// nothing when the clipboard holds no text (empty, an image only) or cannot be read.
void request_clipboard_text(std::function<void(std::optional<std::string>)> done);

}  // namespace quvo::shell::gtk
