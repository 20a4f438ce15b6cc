// The body of one transcription: the recorded container as it is, or 16 kHz mono float samples for
// containers the server does not take.

import { reportDropped } from "../logging";

export interface TranscribeRequest {
  method: "POST";
  headers: Record<string, string>;
  body: Blob | ArrayBuffer;
}

export type SamplesCallback = (samples: Float32Array) => void;

/** Renders decoded audio as mono at the given rate; browsers resample and down-mix while rendering. */
export type RenderMono = (audio: AudioBuffer, sampleRate: number) => Promise<AudioBuffer>;

const kRawSampleRate = 16_000;

function isServerContainer(type: string): boolean {
  return /opus|webm|ogg/i.test(type);
}

const renderMonoOffline: RenderMono = (audio, sampleRate) => {
  const offline = new OfflineAudioContext(1, Math.ceil(audio.duration * sampleRate), sampleRate);
  const source = offline.createBufferSource();
  source.buffer = audio;
  source.connect(offline.destination);
  source.start();
  return offline.startRendering();
};

/** The server reads little-endian floats whatever the machine's own order. */
export function littleEndianFloats(samples: Float32Array): ArrayBuffer {
  const bytes = new ArrayBuffer(samples.length * 4);
  const view = new DataView(bytes);
  samples.forEach((sample, index) => view.setFloat32(index * 4, sample, true));
  return bytes;
}

async function decode(blob: Blob, context: BaseAudioContext): Promise<AudioBuffer> {
  return context.decodeAudioData(await blob.arrayBuffer());
}

/**
 * In the container form the samples callback gets the decoded audio at the context's own rate, beside
 * the request and only if decoding works; in the raw form a decoding failure fails the call.
 */
export async function buildTranscribeRequest(
  blob: Blob,
  type: string,
  context: BaseAudioContext,
  onSamples?: SamplesCallback,
  renderMono: RenderMono = renderMonoOffline,
): Promise<TranscribeRequest> {
  if (isServerContainer(type)) {
    if (onSamples) {
      decode(blob, context)
        .then((audio) => onSamples(audio.getChannelData(0)))
        .catch(reportDropped("transcribeRequest: decode"));
    }
    return { method: "POST", headers: { "Content-Type": type }, body: blob };
  }
  const mono = await renderMono(await decode(blob, context), kRawSampleRate);
  const samples = mono.getChannelData(0);
  onSamples?.(samples);
  return { method: "POST", headers: { "Content-Type": "application/octet-stream" }, body: littleEndianFloats(samples) };
}
