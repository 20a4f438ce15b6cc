// Every run of this area's tests gets an X server and a session bus of its own. The tests grab
// keys, own the notification server's name and fill the clipboard: tests running beside them, of
// this area or another, must neither see that nor get in its way.
#include <gtest/gtest.h>

#include <memory>

#include "tests/fakes/private_desktop.hpp"

namespace quvo::tests {
namespace {

class DesktopEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    auto started = PrivateDesktop::start();
    ASSERT_TRUE(started) << started.error();
    desktop_ = std::move(*started);
  }

  void TearDown() override { desktop_.reset(); }

 private:
  std::unique_ptr<PrivateDesktop> desktop_;
};

[[maybe_unused]] const auto* const kDesktopEnvironment =
    ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

}  // namespace
}  // namespace quvo::tests
