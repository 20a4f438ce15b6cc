// Opening an outside address for the page with the system's `open`. Main thread.
#pragma once

#include <string>

namespace quvo::shell::core {
struct Scope;
}

namespace quvo::app {

// Starts `open` with `url` as its one argument and does not wait. Only addresses the opener's
// scope allows (mailto, tel, http, https) are opened; any other, like a failed start, is ignored.
// Without a scope nothing is opened.
void open_url(const std::string& url, const shell::core::Scope* opener_scope);

}  // namespace quvo::app
