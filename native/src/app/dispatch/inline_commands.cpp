// The commands answered on the main thread, before the dispatcher returns.
#include "src/app/dispatch/inline_commands.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"
#include "shell/services/fs/fs_scope.hpp"
#include "src/app/dispatch/active_window.hpp"
#include "src/app/dispatch/focused_text.hpp"
#include "src/app/dispatch/open_url.hpp"
#include "src/app/dispatch/read_text_file.hpp"
#include "src/app/meeting/capture_status.hpp"
#include "src/app/speech/settings_panes.hpp"
#include "src/audio_capture/screen_recording_settings.hpp"
#include "src/platform/focused_element.hpp"
#include "src/platform/frontmost_app.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;
using nlohmann::json;

core::Result<json> answer_null(void (*action)()) {
  action();
  return json();
}

}  // namespace

std::vector<core::Command> inline_command_rows(InlineSeams seams) {
  // Shared by every call of their commands, for as long as the table lives.
  auto focused = std::move(seams.focused);
  auto frontmost = std::move(seams.frontmost);

  return {
      core::inline_command("open_url",
                           [](const core::Call& call) -> core::Result<json> {
                             auto url = call.args.string("url");
                             if (!url) return url.failure();
                             open_url(*url, call.app.context().acl.global_scope("opener"));
                             return json();
                           }),
      core::inline_command("read_text_file",
                           [](const core::Call& call) -> core::Result<json> {
                             auto path = call.args.string("path");
                             if (!path) return path.failure();
                             // Without the open dialog's scope nothing was ever picked.
                             static const shell::services::FsScope kNothingPicked;
                             auto picked = call.app.state<shell::services::FsScope>();
                             auto text = read_text_file(*path, picked ? *picked : kNothingPicked);
                             if (!text) return text.failure();
                             return json(std::move(*text));
                           }),
      core::inline_command("get_focused_text",
                           [focused](const core::Call&) -> core::Result<json> {
                             return json(get_focused_text(*focused));
                           }),
      core::inline_command("get_active_window",
                           [frontmost](const core::Call&) -> core::Result<json> {
                             return get_active_window(*frontmost);
                           }),
      core::inline_command("open_mic_settings",
                           [](const core::Call&) { return answer_null(open_mic_settings); }),
      core::inline_command("get_capture_status",
                           [](const core::Call& call) -> core::Result<json> {
                             auto state = call.app.state<MeetingCaptureState>();
                             if (!state) return json(capture_status_text(CaptureStatus::Idle));
                             return json(get_capture_status(*state));
                           }),
      core::inline_command("open_screen_recording_settings",
                           [](const core::Call&) {
                             return answer_null(audio_capture::open_screen_recording_settings);
                           }),
  };
}

}  // namespace quvo::app
