// Who made an IPC call: the window and web view it came from, and whether the page is one we serve.
#pragma once

#include <string>

namespace quvo::shell::core {

struct Caller {
  std::string window_label;
  std::string webview_label;
  bool is_local = false;
};

}  // namespace quvo::shell::core
