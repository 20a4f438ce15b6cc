// Opening addresses for the page, held to the opener's scope from the permission table.
#include "shell/services/opener.hpp"

#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// `with` would name a program to run; only the default handler is offered.
core::Result<json> open_url(const LaunchUri& launch, const core::Call& call) {
  auto url = call.args.string("url");
  if (!url) return url.failure();
  auto with = call.args.optional_string("with");
  if (!with) return with.failure();
  if (*with) return core::fail("opening with a chosen program is not supported");

  const core::Scope* scope = call.app.context().acl.global_scope("opener");
  if (!scope || !core::url_scope_allows(*scope, *url))
    return core::fail("Not allowed to open url " + *url);
  if (auto opened = launch(*url); !opened) return opened.failure();
  return json();
}

}  // namespace

core::Plugin make_opener_plugin(LaunchUri launch) {
  return {"opener",
          {core::inline_command(
              "open_url", [launch](const core::Call& call) { return open_url(launch, call); })},
          {}};
}

}  // namespace quvo::shell::services
