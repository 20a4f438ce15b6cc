// The desktop here grants every application its sound server's streams: the permission holds.
#include "src/platform/screen_recording_permission.hpp"

namespace quvo::platform {
namespace {

class GrantedScreenRecording : public ScreenRecordingPermission {
 public:
  bool is_granted() override { return true; }
  bool request() override { return true; }
};

}  // namespace

std::unique_ptr<ScreenRecordingPermission> make_screen_recording_permission() {
  return std::make_unique<GrantedScreenRecording>();
}

}  // namespace quvo::platform
