// Whether the web view's layers are worth compositing on the graphics processor. Any thread.
#pragma once

#include <filesystem>
#include <string_view>

namespace quvo::shell::gtk {

// What decides where OpenGL draws: Mesa's own switches and the render nodes the kernel offers.
struct GlEnvironment {
  std::string_view always_software;  // LIBGL_ALWAYS_SOFTWARE
  std::string_view gallium_driver;   // GALLIUM_DRIVER
  std::filesystem::path dri_folder = "/dev/dri";
};

// False when OpenGL can only be drawn by the CPU: no render node, or Mesa told to use a software
// rasteriser.
bool gpu_drawing_available(const GlEnvironment& environment);

// The running process's environment.
GlEnvironment current_gl_environment();

}  // namespace quvo::shell::gtk
