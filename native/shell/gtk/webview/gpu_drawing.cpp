// Software OpenGL is told apart without opening a context: Mesa falls back to llvmpipe when no
// render node exists or when its switches ask for a software rasteriser.
#include "shell/gtk/webview/gpu_drawing.hpp"

#include <glib.h>

#include <array>
#include <cstdlib>
#include <system_error>

namespace quvo::shell::gtk {
namespace {

// Mesa reads a boolean switch as true for these spellings only.
bool mesa_true(std::string_view value) {
  constexpr std::array kTrue{"1", "true", "y", "yes"};
  for (std::string_view spelling : kTrue)
    if (value == spelling) return true;
  return false;
}

bool software_rasteriser(std::string_view driver) {
  return driver == "llvmpipe" || driver == "softpipe" || driver == "swr";
}

bool has_render_node(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->path().filename().string().starts_with("renderD")) return true;
  return false;
}

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

bool gpu_drawing_available(const GlEnvironment& environment) {
  if (mesa_true(environment.always_software)) return false;
  if (software_rasteriser(environment.gallium_driver)) return false;
  return has_render_node(environment.dri_folder);
}

GlEnvironment current_gl_environment() {
  return {variable("LIBGL_ALWAYS_SOFTWARE"), variable("GALLIUM_DRIVER")};
}

// llvmpipe starts a rasteriser thread per core and splits every frame between them. The orb's few
// thousand small points are a few milliseconds of work, less than waking and joining a thread per
// core costs: on sixteen cores, two fifths of llvmpipe's time on the resting orb went to that. One
// thread still keeps a moving cloud at the display's rate on a window-sized canvas.
void limit_software_rasteriser_threads() {
  if (!gpu_drawing_available(current_gl_environment())) g_setenv("LP_NUM_THREADS", "1", FALSE);
}

}  // namespace quvo::shell::gtk
