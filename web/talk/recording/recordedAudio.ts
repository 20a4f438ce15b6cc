// One utterance as a recorder hands it over: a media recorder's container, or the sample recorder's
// 16 kHz mono floats, which go to the server as they are.

export const kRawSampleRate = 16_000;

export type RecordedAudio =
  | { kind: "container"; blob: Blob; type: string }
  | { kind: "samples"; samples: Float32Array };

/** The bytes the server would receive: the container's size, or four bytes a sample in the raw form. */
export function recordedBytes(audio: RecordedAudio): number {
  return audio.kind === "container" ? audio.blob.size : audio.samples.length * 4;
}
