// The rows answered on the main thread, over the seams they are given.
#pragma once

#include <memory>
#include <vector>

#include "shell/core/plugin.hpp"

namespace quvo::platform {
class FocusedElement;
class FrontmostApp;
}  // namespace quvo::platform

namespace quvo::app {

struct InlineSeams {
  std::shared_ptr<platform::FocusedElement> focused;
  std::shared_ptr<platform::FrontmostApp> frontmost;
};

// URLs, text files, focused text, active window, settings panes, capture status.
std::vector<shell::core::Command> inline_command_rows(InlineSeams seams);

}  // namespace quvo::app
