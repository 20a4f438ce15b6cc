// Writes a resolved grant table as the C++ definition of grant_table().
#pragma once

#include <string>

#include "shell/core/ipc/acl.hpp"

namespace quvo::tools {

std::string grant_source(const shell::core::GrantTable& table);

}  // namespace quvo::tools
