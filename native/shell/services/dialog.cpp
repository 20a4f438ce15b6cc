// The open dialog's options as the page sends them, and its answer as the page reads it.
#include "shell/services/dialog.hpp"

#include <nlohmann/json.hpp>

#include "shell/services/fs/fs_scope.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Turns the page's options into a request for the open dialog, shows it, and answers with the
// chosen paths. The options are checked in full before anything is shown, and the first bad one
// rejects the call with a text naming the type expected. The chosen files are allowed in the
// shared file scope before the reply is resolved, so the page never learns of a path it may not
// use yet.
core::Failure bad_option(const core::Args& args, const json& value, std::string_view expected) {
  return core::fail(args.error("options", core::invalid_type(value, expected)));
}

core::Result<gtk::FileFilter> filter(const core::Args& args, const json& value) {
  if (!value.is_object()) return bad_option(args, value, "a filter with a name and extensions");
  gtk::FileFilter out;
  // A missing name becomes null and fails the same check as a wrong type, so a filter must have
  // both fields, unlike the options around it.
  const json name = value.value("name", json());
  if (!name.is_string()) return bad_option(args, name, "a string");
  out.name = name.get<std::string>();
  const json extensions = value.value("extensions", json());
  if (!extensions.is_array()) return bad_option(args, extensions, "a sequence");
  for (const auto& extension : extensions) {
    if (!extension.is_string()) return bad_option(args, extension, "a string");
    out.extensions.push_back(extension.get<std::string>());
  }
  return out;
}

// `options`: `multiple`, `title` and `filters` ({name, extensions}); absent fields take their
// defaults. Choosing folders is not offered.
core::Result<gtk::OpenDialogRequest> request(const core::Args& args) {
  gtk::OpenDialogRequest out;
  const json options = args.value("options");
  if (options.is_null()) return out;
  if (!options.is_object()) return bad_option(args, options, "a map");
  // An absent, null or false value passes; true is refused with its own message, as it is well
  // formed but not supported.
  if (const json directory = options.value("directory", json()); directory.is_boolean()) {
    if (directory.get<bool>()) return core::fail("choosing folders is not supported");
  } else if (!directory.is_null()) {
    return bad_option(args, directory, "a boolean");
  }
  if (const json multiple = options.value("multiple", json()); multiple.is_boolean())
    out.multiple = multiple.get<bool>();
  else if (!multiple.is_null())
    return bad_option(args, multiple, "a boolean");
  if (const json title = options.value("title", json()); title.is_string())
    out.title = title.get<std::string>();
  else if (!title.is_null())
    return bad_option(args, title, "a string");
  if (const json filters = options.value("filters", json()); filters.is_array()) {
    for (const auto& item : filters) {
      // One bad filter fails the whole request; none is dropped silently.
      auto made = filter(args, item);
      if (!made) return made.failure();
      out.filters.push_back(std::move(*made));
    }
  } else if (!filters.is_null()) {
    return bad_option(args, filters, "a sequence");
  }
  return out;
}

// One path (or null) for a single choice; a list (or null) when several may be chosen.
json answer(const std::vector<std::filesystem::path>& files, bool multiple) {
  // Null tells the page that nothing was chosen, in both modes.
  if (files.empty()) return nullptr;
  if (!multiple) return files.front().string();
  // With multiple set, even a single file is answered as a list: ["/a"], where a single choice
  // gives "/a".
  json paths = json::array();
  for (const auto& file : files) paths.push_back(file.string());
  return paths;
}

void open(const std::shared_ptr<FsScope>& scope, const OpenDialog& show, const core::Call& call,
          core::Reply& reply) {
  auto wanted = request(call.args);
  if (!wanted) return reply.reject(wanted.error());
  // The callback shares ownership of the reply, so it can resolve it after this function has
  // returned. The rejection above must come first, because the reply is moved from here.
  auto shared = std::make_shared<core::Reply>(std::move(reply));
  show(*wanted,
       [scope, shared, multiple = wanted->multiple](std::vector<std::filesystem::path> files) {
         for (const auto& file : files) scope->allow_file(file);
         shared->resolve(answer(files, multiple));
       });
}

}  // namespace

core::Plugin make_dialog_plugin(std::shared_ptr<FsScope> scope, OpenDialog show) {
  return {"dialog",
          {core::deferred_command("open",
                                  [scope, show](const core::Call& call, core::Reply& reply) {
                                    open(scope, show, call, reply);
                                  })},
          {}};
}

}  // namespace quvo::shell::services
