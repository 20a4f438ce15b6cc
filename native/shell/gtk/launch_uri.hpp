// Hands an address to the desktop's default handler, without a shell. Main thread only.
#pragma once

#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

core::Result<void> launch_uri(const std::string& uri);

}  // namespace quvo::shell::gtk
