// Hands an address to the desktop's default handler, without a shell. Main thread only.
#pragma once

#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

core::Result<void> launch_uri(const std::string& uri);

// Addresses that leave the app for the desktop: http, https, mailto and tel.
bool is_outside_link(std::string_view uri);

}  // namespace quvo::shell::gtk
