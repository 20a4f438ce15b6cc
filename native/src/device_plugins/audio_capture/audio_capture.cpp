/*
 * Registers the "audio-capture" commands as tasks that do no capturing. The four control commands
 * fail with a text naming the meeting-capture command to call instead, and the status query
 * succeeds with a fixed answer. Nothing is shared between calls, so they can come in any order.
 */
#include "src/device_plugins/audio_capture/audio_capture.hpp"

#include <nlohmann/json.hpp>

#include "src/device_plugins/device_plugin.hpp"

namespace quvo::device_plugins::audio_capture {
namespace {

namespace core = shell::core;
using nlohmann::json;

core::Result<json> start_capture(const core::Call& call) {
  // The argument is checked before the redirect, so a call without a string `sttApiKey` gets the
  // argument's failure and not the hint. The key itself is not used.
  if (auto key = call.args.string("sttApiKey"); !key) return key.failure();
  return core::fail("Use start_meeting_capture on desktop targets");
}

core::Result<json> stop_capture(const core::Call&) {
  return core::fail("Use stop_meeting_capture on desktop targets");
}

core::Result<json> pause_capture(const core::Call&) {
  return core::fail("Use pause_meeting_capture on desktop targets");
}

core::Result<json> resume_capture(const core::Call&) {
  return core::fail("Use resume_meeting_capture on desktop targets");
}

// Not the application's meeting-capture state: this plugin keeps none and reads none.
core::Result<json> get_capture_status(const core::Call&) {
  return json{{"status", "idle"}};
}

}  // namespace

// The names given here are those the page calls; a failure of the plugin frame is passed on to the
// caller.
core::Result<core::Plugin> init() {
  return device_plugin("audio-capture",
                       {core::task_command("start_capture", start_capture),
                        core::task_command("stop_capture", stop_capture),
                        core::task_command("pause_capture", pause_capture),
                        core::task_command("resume_capture", resume_capture),
                        core::task_command("get_capture_status", get_capture_status)});
}

}  // namespace quvo::device_plugins::audio_capture
