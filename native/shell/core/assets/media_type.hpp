// The media type the asset scheme sends with a file, chosen by its path.
#pragma once

#include <string_view>

namespace quvo::shell::core {

// Module scripts and workers only run with a script type, and WebAssembly streaming needs its own.
std::string_view media_type_for(std::string_view path);

}  // namespace quvo::shell::core
