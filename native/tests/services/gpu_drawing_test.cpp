// Software OpenGL told apart from a graphics processor by Mesa's switches and the render nodes.
#include "shell/gtk/webview/gpu_drawing.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/fakes/temp_dir.hpp"

namespace quvo::shell::gtk {
namespace {

struct Case {
  const char* name;
  bool render_node;
  std::string_view always_software;
  std::string_view gallium_driver;
  bool available;
};

class GpuDrawing : public testing::TestWithParam<Case> {};

TEST_P(GpuDrawing, FollowsMesasChoice) {
  tests::TempDir dri;
  std::ofstream(dri.path() / "card0") << "";
  if (GetParam().render_node) std::ofstream(dri.path() / "renderD128") << "";
  GlEnvironment environment{GetParam().always_software, GetParam().gallium_driver, dri.path()};
  EXPECT_EQ(gpu_drawing_available(environment), GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(Machines, GpuDrawing,
                         testing::Values(Case{"RenderNode", true, "", "", true},
                                         Case{"NoRenderNode", false, "", "", false},
                                         Case{"AlwaysSoftware", true, "1", "", false},
                                         Case{"AlwaysSoftwareTrue", true, "true", "", false},
                                         Case{"AlwaysSoftwareOff", true, "0", "", true},
                                         Case{"Llvmpipe", true, "", "llvmpipe", false},
                                         Case{"HardwareGallium", true, "", "radeonsi", true}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST(GpuDrawingFolder, MissingFolderMeansSoftware) {
  tests::TempDir root;
  EXPECT_FALSE(gpu_drawing_available({"", "", root.path() / "dri"}));
}

}  // namespace
}  // namespace quvo::shell::gtk
