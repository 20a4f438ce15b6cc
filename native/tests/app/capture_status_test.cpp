// Each capture state reads as its word, an unknown one as paused, and a poisoned lock as idle.
#include "src/app/meeting/capture_status.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quvo::app {
namespace {

class CaptureStatusText
    : public testing::TestWithParam<std::pair<CaptureStatus, std::string_view>> {};

TEST_P(CaptureStatusText, NamesTheStatus) {
  MeetingCaptureState state;
  state.lock()->capture_status = GetParam().first;
  EXPECT_EQ(get_capture_status(state), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaptureStatusText,
    testing::Values(std::pair{CaptureStatus::Idle, std::string_view("idle")},
                    std::pair{CaptureStatus::Capturing, std::string_view("capturing")},
                    std::pair{CaptureStatus::Paused, std::string_view("paused")},
                    // Any other byte reads as paused.
                    std::pair{static_cast<CaptureStatus>(7), std::string_view("paused")}));

TEST(CaptureStatus, PoisonedLockReadsAsIdle) {
  MeetingCaptureState state;
  try {
    auto inner = state.lock();
    inner->capture_status = CaptureStatus::Capturing;
    throw std::runtime_error("a capture command failed while holding the lock");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(get_capture_status(state), "idle");
}

}  // namespace
}  // namespace quvo::app
