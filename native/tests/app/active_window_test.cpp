// The active window answers the frontmost application's name, or "", with an empty title.
#include "src/app/dispatch/active_window.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/platform/frontmost_app.hpp"

namespace quvo::app {
namespace {

class FakeFrontmostApp : public platform::FrontmostApp {
 public:
  explicit FakeFrontmostApp(std::optional<std::string> name) : name_(std::move(name)) {}
  std::optional<std::string> localized_name() override { return name_; }

 private:
  std::optional<std::string> name_;
};

TEST(ActiveWindow, IsTheAppNameAndAnEmptyTitle) {
  FakeFrontmostApp files("Files");
  EXPECT_EQ(get_active_window(files), nlohmann::json::array({"Files", ""}));
  FakeFrontmostApp nothing(std::nullopt);
  EXPECT_EQ(get_active_window(nothing), nlohmann::json::array({"", ""}));
}

}  // namespace
}  // namespace quvo::app
