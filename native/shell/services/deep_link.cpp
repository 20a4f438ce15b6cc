// Matching arguments to the claimed schemes without case; the launch URLs are taken on first read.
#include "shell/services/deep_link.hpp"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"
#include "shell/runtime/log.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Picks the URLs of claimed schemes out of command-line arguments and brings them to the page by
// two routes. At plugin start, matches among this process's own arguments are stored until
// get_current takes them; matches in a later launch's arguments are emitted at once and not
// stored. The command, the start step and the launch listener share one DeepLinks object, whose
// mutex guards both the schemes and the stored URLs.
constexpr const char* kNewUrlEvent = "deep-link://new-url";

// The size check keeps url[scheme.size()] in range and asks for at least one character after the
// colon: for "app", "app:" has 4 characters and fails, while "APP:x" has 5 and passes. The colon
// check keeps "apple:x" from matching "app".
bool has_scheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size() + 1 || url[scheme.size()] != ':') return false;
  return std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

core::Result<std::vector<std::string>> claimed_schemes(const core::AppConfig& config) {
  const auto failure =
      core::fail("deep-link settings: \"desktop\".\"schemes\" must be a list of texts");
  auto settings = config.plugins.find("deep-link");
  // A missing level of the settings means no schemes, so the plugin starts and matches nothing. A
  // level of the wrong type is a failure, which start passes on.
  if (settings == config.plugins.end()) return std::vector<std::string>{};
  if (!settings->second.is_object()) return failure;
  auto desktop = settings->second.find("desktop");
  if (desktop == settings->second.end()) return std::vector<std::string>{};
  if (!desktop->is_object()) return failure;
  auto schemes = desktop->find("schemes");
  if (schemes == desktop->end()) return std::vector<std::string>{};
  if (!schemes->is_array() ||
      !std::all_of(schemes->begin(), schemes->end(), [](const json& s) { return s.is_string(); }))
    return failure;
  return schemes->get<std::vector<std::string>>();
}

// The launch URLs, until get_current has handed them out.
struct DeepLinks {
  std::mutex mutex;
  std::vector<std::string> schemes;
  std::optional<std::vector<std::string>> launch_urls;
};

core::Result<json> get_current(DeepLinks& links) {
  std::lock_guard lock(links.mutex);
  // Null answers both a launch that brought no links and any ask after the first.
  if (!links.launch_urls) return json();
  json urls = *links.launch_urls;
  // Cleared under the same lock as the copy, so two calls at once cannot both receive the URLs.
  links.launch_urls.reset();
  return urls;
}

core::Result<void> start(core::AppHandle& app, const std::shared_ptr<DeepLinks>& links,
                         SecondLaunches& launches, const std::vector<std::string>& launch_args) {
  auto schemes = claimed_schemes(app.context().config);
  if (!schemes) return schemes.failure();
  {
    std::lock_guard lock(links->mutex);
    links->schemes = *schemes;
    auto urls = deep_link_urls(launch_args, *schemes);
    if (!urls.empty()) links->launch_urls = std::move(urls);
  }
  launches.listen([links](core::AppHandle& app, const Launch& launch) {
    std::vector<std::string> urls;
    {
      // The lock covers only the matching; the event is emitted after its release, so whatever the
      // event sets off can take the mutex.
      std::lock_guard lock(links->mutex);
      urls = deep_link_urls(launch.args, links->schemes);
    }
    if (urls.empty()) return;
    runtime::log(runtime::LogLevel::Info, "deep-link",
                 "a later launch brought " + std::to_string(urls.size()) + " link(s)");
    app.emit(kNewUrlEvent, json(urls));
  });
  return {};
}

}  // namespace

std::vector<std::string> deep_link_urls(const std::vector<std::string>& args,
                                        const std::vector<std::string>& schemes) {
  std::vector<std::string> urls;
  for (const auto& arg : args) {
    // An argument is added once even when several schemes match it.
    if (std::any_of(schemes.begin(), schemes.end(),
                    [&arg](const std::string& scheme) { return has_scheme(arg, scheme); }))
      urls.push_back(arg);
  }
  return urls;
}

core::Plugin make_deep_link_plugin(std::shared_ptr<SecondLaunches> launches,
                                   std::vector<std::string> launch_args) {
  auto links = std::make_shared<DeepLinks>();
  return {"deep-link",
          {core::inline_command("get_current",
                                [links](const core::Call&) { return get_current(*links); })},
          [links, launches, launch_args = std::move(launch_args)](core::AppHandle& app) {
            return start(app, links, *launches, launch_args);
          }};
}

}  // namespace quvo::shell::services
