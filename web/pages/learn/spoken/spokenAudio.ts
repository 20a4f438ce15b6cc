// The spoken answer's audio: the microphone as the recognizer wants it, and a recording rendered to
// 16 kHz mono float samples.

import { rawSamples } from "../../../talk";
import { reportDropped } from "../../../logging";

const kSampleRate = 16_000;

export const microphoneConstraints: MediaStreamConstraints = {
  audio: { echoCancellation: true, noiseSuppression: true, autoGainControl: true, channelCount: 1, sampleRate: kSampleRate },
};

/** Microphone capture and an audio context, with a media recorder or audio worklets to record with. */
export function canRecordSpeech(): boolean {
  return (
    typeof navigator !== "undefined" &&
    typeof navigator.mediaDevices?.getUserMedia === "function" &&
    typeof globalThis.AudioContext === "function" &&
    (typeof globalThis.MediaRecorder === "function" || typeof globalThis.AudioWorkletNode === "function")
  );
}

/** The recording as 32-bit float samples, one channel at 16 kHz. */
export async function renderSamples(recording: Blob): Promise<Float32Array> {
  const context = new AudioContext();
  try {
    return (await rawSamples(recording, context)).slice();
  } finally {
    void context.close().catch(reportDropped("spokenAudio: close"));
  }
}
