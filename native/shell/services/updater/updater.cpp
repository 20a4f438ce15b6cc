// The updater commands run as tasks: page headers checked, download events sent on the channel.
#include "shell/services/updater/updater.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>

#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"
#include "shell/core/ipc/channel.hpp"
#include "shell/services/updater/updater_version.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// A release the page was told of, with the headers its check was made with.
struct UpdateResource : Resource {
  UpdateResource(Release r, HttpHeaders h) : release(std::move(r)), headers(std::move(h)) {}
  Release release;
  HttpHeaders headers;
};

// A download the client has verified, held between the download and install commands so that the
// page passes back only its number.
struct DownloadResource : Resource {
  explicit DownloadResource(VerifiedUpdate u) : update(std::move(u)) {}
  VerifiedUpdate update;
};

// The state all four commands share. The client stays empty until the plugin's setup function at
// the end of this file has succeeded, and the commands rely on it being there.
struct Updater {
  std::shared_ptr<ResourceTable> resources;
  UpdaterSettingsSource settings;
  std::unique_ptr<UpdaterClient> client;
};

// Null gives an empty list. Headers come as an array of pairs, so order and repeated names
// survive: [["A","1"],["A","2"]] gives two entries.
core::Result<HttpHeaders> request_headers(const core::Args& args) {
  json value = args.value("headers");
  HttpHeaders headers;
  if (value.is_null()) return headers;
  if (!value.is_array())
    return core::fail(args.error("headers", core::invalid_type(value, "a sequence")));
  for (const auto& pair : value) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
      return core::fail(args.error("headers", "expected pairs of a header name and its value"));
    auto name = pair[0].get<std::string>();
    auto text = pair[1].get<std::string>();
    // One refused pair fails the whole call, so no request goes out with only part of the headers.
    if (auto ok = check_header(name, text); !ok)
      return core::fail(args.error("headers", ok.error()));
    headers.emplace_back(std::move(name), std::move(text));
  }
  return headers;
}

// The cast makes the kind of resource part of the check: a download's number given where a release
// is expected casts to null and fails as an invalid resource. The returned pointer shares
// ownership, so the resource lives on while the command uses it.
template <class T>
core::Result<std::shared_ptr<T>> resource(const Updater& updater, const core::Args& args,
                                          std::string_view key) {
  auto rid = args.u32(key);
  if (!rid) return rid.failure();
  auto found = std::dynamic_pointer_cast<T>(updater.resources->get(*rid));
  if (!found) return core::fail(invalid_resource(*rid));
  return found;
}

// A missing date or missing notes are sent as null, so the page finds the same keys in each
// answer. The raw text must be valid JSON, because json::parse throws on anything else.
json release_answer(std::uint32_t rid, const Release& release, const UpdaterSettings& settings) {
  return {{"rid", rid},
          {"currentVersion", version_text(settings.current_version)},
          {"version", release.version_text},
          {"date", release.date ? json(*release.date) : json()},
          {"body", release.notes ? json(*release.notes) : json()},
          {"rawJson", json::parse(release.raw_json)}};
}

// Download events as the page's progress handler reads them.
DownloadProgress channel_progress(const core::Channel& channel) {
  // Both callbacks hold their own copy of the channel, so they don't depend on the caller's
  // reference staying alive. An unknown length is sent as a null contentLength.
  return {[channel](std::optional<std::uint64_t> length) {
            channel.send({{"event", "Started"},
                          {"data", {{"contentLength", length ? json(*length) : json()}}}});
          },
          [channel](std::size_t chunk) {
            channel.send({{"event", "Progress"}, {"data", {{"chunkLength", chunk}}}});
          }};
}

// The fetching half of both download and download_and_install. The channel and the release are
// resolved before anything is fetched, and the request reuses the headers stored when the release
// was checked, not new ones from this call.
core::Result<VerifiedUpdate> download_release(Updater& updater, const core::Call& call) {
  auto channel = core::Channel::from_args(call.args, "onEvent", call.app);
  if (!channel) return channel.failure();
  auto update = resource<UpdateResource>(updater, call.args, "rid");
  if (!update) return update.failure();
  auto progress = channel_progress(*channel);
  auto downloaded = updater.client->download((*update)->release, (*update)->headers, &progress);
  // Sent only after the client has also accepted the signature. A failed download may therefore
  // have reported progress, but it never reports "Finished"; the page gets the command's error
  // instead.
  if (downloaded) channel->send({{"event", "Finished"}});
  return downloaded;
}

core::Result<json> check(Updater& updater, const core::Call& call) {
  auto headers = request_headers(call.args);
  if (!headers) return headers.failure();
  auto release = updater.client->check(*headers);
  if (!release) return release.failure();
  // The outer result says whether the check worked, the inner optional whether there is a release.
  // A working check without one answers null and adds nothing to the table.
  if (!*release) return json();
  // Each check that finds a release stores a new resource, so checking twice does not change what
  // an earlier number refers to.
  auto rid = updater.resources->add(std::make_shared<UpdateResource>(**release, *headers));
  return release_answer(rid, **release, updater.client->settings());
}

core::Result<json> download(Updater& updater, const core::Call& call) {
  auto downloaded = download_release(updater, call);
  if (!downloaded) return downloaded.failure();
  // The page receives just the number; the verified bytes stay in the table until install asks for
  // them.
  return json(updater.resources->add(std::make_shared<DownloadResource>(std::move(*downloaded))));
}

core::Result<json> install(Updater& updater, const core::Call& call) {
  auto update = resource<UpdateResource>(updater, call.args, "updateRid");
  if (!update) return update.failure();
  auto bytes = resource<DownloadResource>(updater, call.args, "bytesRid");
  if (!bytes) return bytes.failure();
  // The page sends the two numbers separately, so they may come from different releases; the
  // download address ties them together. The client then installs from the download alone, and the
  // release behind updateRid serves only this comparison.
  if ((*bytes)->update.release().url != (*update)->release.url)
    return core::fail("the downloaded file belongs to another update");
  if (auto installed = updater.client->install((*bytes)->update); !installed)
    return installed.failure();
  return json();
}

core::Result<json> download_and_install(Updater& updater, const core::Call& call) {
  auto downloaded = download_release(updater, call);
  if (!downloaded) return downloaded.failure();
  // The verified update goes straight from the download to the installer, so no table entry is
  // made for it.
  if (auto installed = updater.client->install(*downloaded); !installed) return installed.failure();
  return json();
}

core::Result<std::vector<std::string>> endpoints(const json& settings) {
  // A non-empty variable replaces the whole configured list, which is then not even checked for
  // its form. An empty variable counts as unset.
  if (const char* feed = std::getenv("QUVO_UPDATE_FEED"); feed && *feed)
    return std::vector<std::string>{feed};
  auto list = settings.find("endpoints");
  // No list is not an error at this point; the client's check reports it when it finds no feed to
  // ask.
  if (list == settings.end()) return std::vector<std::string>{};
  if (!list->is_array()) return core::fail("updater settings: \"endpoints\" must be a list");
  std::vector<std::string> out;
  for (const auto& endpoint : *list) {
    if (!endpoint.is_string()) return core::fail("updater settings: an endpoint is not a text");
    out.push_back(endpoint.get<std::string>());
  }
  return out;
}

}  // namespace

core::Result<UpdaterSettings> updater_settings(const core::AppHandle& app) {
  const auto& context = app.context();
  auto found = context.config.plugins.find("updater");
  // An absent "updater" section is treated like an empty object, so a program without one still
  // gets its settings.
  json settings = found == context.config.plugins.end() ? json::object() : found->second;
  if (!settings.is_object()) return core::fail("updater settings must be an object");
  auto feeds = endpoints(settings);
  if (!feeds) return feeds.failure();
  auto pubkey = settings.find("pubkey");
  std::error_code error;
  // On Linux this link leads to the running executable, the file an install later replaces. The
  // error_code overload turns a failed read into a result instead of an exception.
  auto target = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return core::fail("cannot find the running program: " + error.message());
  return UpdaterSettings{
      *feeds,
      pubkey != settings.end() && pubkey->is_string() ? pubkey->get<std::string>() : std::string(),
      context.package.version, target};
}

core::Plugin make_updater_plugin(std::shared_ptr<ResourceTable> resources,
                                 UpdaterSettingsSource settings) {
  auto updater = std::make_shared<Updater>(Updater{std::move(resources), std::move(settings), {}});
  // Wraps a plain function as a task command. Each wrapper holds the shared pointer, so the state
  // lives as long as any command does, and all of them see the client that setup creates.
  auto command = [updater](std::string name, auto body) {
    return core::task_command(
        std::move(name), [updater, body](const core::Call& call) { return body(*updater, call); });
  };
  return {"updater",
          {command("check", check), command("download", download), command("install", install),
           command("download_and_install", download_and_install)},
          [updater](core::AppHandle& app) -> core::Result<void> {
            // The settings need the application handle, so they are read here and not when the
            // plugin is made. On failure the client stays empty and the error goes to whoever runs
            // the setup.
            auto settings = updater->settings(app);
            if (!settings) return settings.failure();
            updater->client = std::make_unique<UpdaterClient>(std::move(*settings));
            return {};
          }};
}

}  // namespace quvo::shell::services
