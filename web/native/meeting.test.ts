// The meeting capture's commands and events through the shell's bridge; malformed payloads are dropped.
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { meeting, type MeetingTranscript, type TranscriptSegment } from "./index";

let bridge: FakeBridge | undefined;
afterEach(() => bridge?.uninstall());

describe("the meeting capture", () => {
  it("calls the three commands by their names and arguments", async () => {
    bridge = installFakeBridge();
    for (const command of ["start_meeting_capture", "stop_meeting_capture", "open_screen_recording_settings"]) {
      bridge.handle(command, () => null);
    }
    await meeting.startMeetingCapture("key-1");
    await meeting.stopMeetingCapture();
    await meeting.openScreenRecordingSettings();
    expect(bridge.calls).toEqual([
      { cmd: "start_meeting_capture", args: { googleSttKey: "key-1" } },
      { cmd: "stop_meeting_capture", args: {} },
      { cmd: "open_screen_recording_settings", args: {} },
    ]);
  });

  it("hands on well-formed segments and transcripts only, until unlistened", async () => {
    bridge = installFakeBridge();
    const segments: TranscriptSegment[] = [];
    const transcripts: MeetingTranscript[] = [];
    const unlisten = await Promise.all([
      meeting.onMeetingSegment((segment) => segments.push(segment)),
      meeting.onMeetingTranscriptReady((transcript) => transcripts.push(transcript)),
    ]);
    bridge.fire("meeting_segment", { speaker: "You", text: "Hi", timestamp: 3 });
    bridge.fire("meeting_segment", { speaker: "You" });
    bridge.fire("meeting_segment", "Hi");
    bridge.fire("meeting_transcript_ready", { segments: [{ speaker: "Them", text: "Yes" }, { text: 4 }] });
    bridge.fire("meeting_transcript_ready", null);
    for (const stop of unlisten) stop();
    bridge.fire("meeting_segment", { speaker: "You", text: "Later", timestamp: 4 });
    expect(segments).toEqual([{ speaker: "You", text: "Hi", timestamp: 3 }]);
    expect(transcripts).toEqual([{ segments: [{ speaker: "Them", text: "Yes", timestamp: 0 }] }]);
  });
});
