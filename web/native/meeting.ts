// The desktop shell's meeting capture: start and stop it, open the screen-recording settings, and hear
// its lines. A payload of the wrong shape is dropped rather than failing the listener.
import { listen, type Unlisten } from "./event";
import { invoke } from "./ipc";
import { isRecord } from "../decode";

const kSegmentEvent = "meeting_segment";
const kTranscriptReadyEvent = "meeting_transcript_ready";

export interface TranscriptSegment {
  /** "You" for the microphone, "Them" for the system's sound. */
  speaker: string;
  text: string;
  timestamp: number;
}

export interface MeetingTranscript {
  segments: TranscriptSegment[];
}

/** An empty key lets the shell fall back to its own configuration. */
export function startMeetingCapture(googleSttKey: string): Promise<void> {
  return invoke<null>("start_meeting_capture", { googleSttKey }).then(() => undefined);
}

export function stopMeetingCapture(): Promise<void> {
  return invoke<null>("stop_meeting_capture").then(() => undefined);
}

export function openScreenRecordingSettings(): Promise<void> {
  return invoke<null>("open_screen_recording_settings").then(() => undefined);
}

function segmentOf(value: unknown): TranscriptSegment | null {
  if (!isRecord(value)) return null;
  const { speaker, text, timestamp } = value;
  if (typeof speaker !== "string" || typeof text !== "string") return null;
  return { speaker, text, timestamp: typeof timestamp === "number" ? timestamp : 0 };
}

/** A piece recognized while the capture runs. Resolves once the shell listens. */
export function onMeetingSegment(handler: (segment: TranscriptSegment) => void): Promise<Unlisten> {
  return listen<unknown>(kSegmentEvent, ({ payload }) => {
    const segment = segmentOf(payload);
    if (segment) handler(segment);
  });
}

/** The whole meeting once the capture has ended, its last part-filled buffers included. */
export function onMeetingTranscriptReady(handler: (transcript: MeetingTranscript) => void): Promise<Unlisten> {
  return listen<unknown>(kTranscriptReadyEvent, ({ payload }) => {
    const segments = (payload as { segments?: unknown } | null)?.segments;
    if (!Array.isArray(segments)) return;
    handler({ segments: segments.map(segmentOf).filter((segment) => segment !== null) });
  });
}
