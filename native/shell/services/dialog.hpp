// File dialogs for the page: "plugin:dialog|open". The files the user picks join the file scope,
// so the page can then read exactly those.
#pragma once

#include <functional>
#include <memory>

#include "shell/core/plugin.hpp"
#include "shell/gtk/file_dialog.hpp"

namespace quvo::shell::services {

class FsScope;

// Shows an open dialog and reports the picked files; the desktop's in the app, a fake in tests.
// Main thread.
using OpenDialog = std::function<void(const gtk::OpenDialogRequest&, gtk::PickedFiles)>;

core::Plugin make_dialog_plugin(std::shared_ptr<FsScope> scope, OpenDialog show);

}  // namespace quvo::shell::services
