// An address outside the opener's scope is dropped silently; `open` is started, not waited for.
#include "src/app/dispatch/open_url.hpp"

#include "shell/core/ipc/acl.hpp"
#include "src/platform/system_tools.hpp"

namespace quvo::app {

void open_url(const std::string& url, const shell::core::Scope* opener_scope) {
  if (!opener_scope || !shell::core::url_scope_allows(*opener_scope, url)) return;
  (void)platform::start_tool({"open", url});
}

}  // namespace quvo::app
