// File reading for the page: "plugin:fs|read_file" and "read_text_file", only of files in the
// scope the open dialog fills, whole or up to `options.maxBytes` from their start.
#pragma once

#include <memory>

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

class FsScope;

core::Plugin make_fs_plugin(std::shared_ptr<const FsScope> scope);

}  // namespace quvo::shell::services
