// Speech and capture rows run as tasks; capture rows fail plainly when the state is not managed.
#include "src/app/dispatch/speech_commands.hpp"

#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "src/app/meeting/meeting_capture.hpp"
#include "src/app/meeting/meeting_capture_state.hpp"
#include "src/app/speech/mic_permission.hpp"
#include "src/app/speech/speech.hpp"
#include "src/audio_capture/audio_capture.hpp"
#include "src/platform/mic_authorization.hpp"

namespace quvo::app {
namespace {

using nlohmann::json;
using shell::core::Call;
using shell::core::fail;
using shell::core::Result;
using shell::core::task_command;

// A command on the managed meeting-capture state, which start-up places before any call.
template <class Body>
shell::core::Body on_capture_state(Body body) {
  // The closure owns `body`, so whatever that body captured lives as long as the row. The state is
  // looked up on each call, not when the table is built.
  return [body = std::move(body)](const Call& call) -> Result<json> {
    auto state = call.app.state<MeetingCaptureState>();
    if (!state) return fail("the meeting-capture state is not managed");
    return body(*state, call);
  };
}

}  // namespace

// The rows outlive this call, so their closures capture copies of the locals below; a captured
// reference would dangle once the table is returned.
std::vector<shell::core::Command> speech_command_rows(SpeechSeams seams) {
  auto mic = std::move(seams.mic);
  auto capture = std::move(seams.capture);
  auto recognizer = std::move(seams.recognizer);
  return {
      task_command("speak_text",
                   [](const Call& call) -> Result<json> {
                     // A bad argument is answered before speak_text runs, so speech already under
                     // way goes on undisturbed.
                     auto text = call.args.string("text");
                     if (!text) return text.failure();
                     return speak_text(*text);
                   }),
      task_command("stop_speech", [](const Call&) { return stop_speech(); }),
      task_command("request_mic_permission",
                   [mic](const Call&) { return request_mic_permission(*mic); }),
      task_command("start_meeting_capture",
                   on_capture_state([capture, recognizer](MeetingCaptureState& state,
                                                          const Call& call) -> Result<json> {
                     // An empty string passes this check: start_meeting_capture then falls back to
                     // the environment's key. Only a failed argument read ends the call here.
                     auto key = call.args.string("googleSttKey");
                     if (!key) return key.failure();
                     // The closure's shared pointer keeps the capture object alive for the call,
                     // which takes it by plain reference.
                     return start_meeting_capture(state, *capture, call.app, *key, recognizer);
                   })),
      task_command("stop_meeting_capture",
                   on_capture_state([](MeetingCaptureState& state, const Call&) {
                     // Succeeds with null when nothing is being captured, so a repeated stop is
                     // harmless.
                     return stop_meeting_capture(state);
                   })),
      task_command("pause_meeting_capture",
                   on_capture_state([](MeetingCaptureState& state, const Call&) {
                     // Refused unless the status is Capturing, so a second pause in a row is an
                     // error, unlike a second stop.
                     return pause_meeting_capture(state);
                   })),
      task_command("resume_meeting_capture",
                   on_capture_state([](MeetingCaptureState& state, const Call&) {
                     return resume_meeting_capture(state);
                   })),
  };
}

}  // namespace quvo::app
