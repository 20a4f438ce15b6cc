// Whether the web view's layers are worth compositing on the graphics processor, and how the CPU
// draws when they are not.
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

// Where OpenGL is drawn by the CPU, has llvmpipe rasterise on one thread of its own, unless the
// user chose a count (LP_NUM_THREADS). Before any thread starts: the web process inherits it.
void limit_software_rasteriser_threads();

}  // namespace quvo::shell::gtk
