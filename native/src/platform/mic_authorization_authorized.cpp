// Linux asks no per-application question about the microphone: the application is authorized.
#include "src/platform/mic_authorization.hpp"

namespace quvo::platform {
namespace {

class AuthorizedMicrophone : public MicAuthorization {
 public:
  MediaAuthorization authorization_status() override { return MediaAuthorization::Authorized; }
  void request_access(std::function<void(bool granted)> done) override { done(true); }
};

}  // namespace

std::unique_ptr<MicAuthorization> make_mic_authorization() {
  return std::make_unique<AuthorizedMicrophone>();
}

}  // namespace quvo::platform
