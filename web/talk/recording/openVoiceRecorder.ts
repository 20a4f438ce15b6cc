// Choosing how to record, once a session: the engine's media recorder where it starts with a container
// the server takes, the sample tap on the session's audio graph otherwise, and nothing where neither
// works (the caller says so on screen).
import { createRecorder, recorderType, type RecorderClass } from "./recorderType";
import { mediaVoiceRecorder } from "./mediaRecording";
import { SampleTap } from "./sampleTap";
import { sampleVoiceRecorder } from "./sampleRecording";
import type { OpenVoiceRecorder, RecorderInput, RecorderKind, VoiceRecorder } from "./voiceRecorder";
import { reportFailure } from "../../logging";

export interface RecorderChoiceDeps {
  /** The engine's media recorder class; undefined where it has none. */
  Recorder: RecorderClass | undefined;
  openTap: (context: AudioContext, source: AudioNode) => Promise<SampleTap>;
}

const browserChoice = (): RecorderChoiceDeps => ({
  Recorder: globalThis.MediaRecorder as RecorderClass | undefined,
  openTap: (context, source) => SampleTap.open(context, source),
});

/** Some engines list a type and still refuse to start ("unsupported on this platform"): try one. */
function mediaRecorderStarts(stream: MediaStream, Recorder: RecorderClass): boolean {
  const mimeType = recorderType(Recorder);
  if (mimeType === undefined) return false;
  try {
    const probe = new Recorder(stream, { mimeType });
    probe.start();
    probe.stop();
    return true;
  } catch {
    // Not a failure: a recorder that refuses the type is the probe's answer.
    return false;
  }
}

export async function chooseVoiceRecorder(
  input: RecorderInput,
  kind: RecorderKind | undefined,
  deps: RecorderChoiceDeps,
): Promise<VoiceRecorder | null> {
  const { Recorder } = deps;
  const usesMedia = kind === undefined ? Recorder !== undefined && mediaRecorderStarts(input.stream, Recorder) : kind === "media";
  if (usesMedia && Recorder) return mediaVoiceRecorder(input.stream, (stream) => createRecorder(stream, Recorder));
  try {
    return sampleVoiceRecorder(await deps.openTap(input.context, input.source));
  } catch (error) {
    reportFailure("openVoiceRecorder: no way to record here", error);
    return null;
  }
}

export const openVoiceRecorder: OpenVoiceRecorder = (input, kind) => chooseVoiceRecorder(input, kind, browserChoice());
