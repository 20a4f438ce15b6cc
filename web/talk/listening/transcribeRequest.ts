// The body of one transcription: the recorded container as it is, or 16 kHz mono float samples for
// containers the server does not take.

import { kRawSampleRate, type RecordedAudio } from "../recording";
import { reportDropped } from "../../logging";

export interface TranscribeRequest {
  method: "POST";
  headers: Record<string, string>;
  body: Blob | ArrayBuffer;
}

export type SamplesCallback = (samples: Float32Array) => void;

/** Renders decoded audio as mono at the given rate; browsers resample and down-mix while rendering. */
export type RenderMono = (audio: AudioBuffer, sampleRate: number) => Promise<AudioBuffer>;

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

/** A recording in the raw form's samples: decoded, down-mixed and resampled to 16 kHz mono floats. */
export async function rawSamples(blob: Blob, context: BaseAudioContext, renderMono: RenderMono = renderMonoOffline): Promise<Float32Array> {
  const mono = await renderMono(await decode(blob, context), kRawSampleRate);
  return mono.getChannelData(0);
}

function rawRequest(samples: Float32Array): TranscribeRequest {
  return { method: "POST", headers: { "Content-Type": "application/octet-stream" }, body: littleEndianFloats(samples) };
}

/**
 * In the container form the samples callback gets the decoded audio at the context's own rate, beside
 * the request and only if decoding works; in the raw form a decoding failure fails the call. Samples the
 * tap recorded are already the raw form's.
 */
export async function buildTranscribeRequest(
  audio: RecordedAudio,
  context: BaseAudioContext,
  onSamples?: SamplesCallback,
  renderMono: RenderMono = renderMonoOffline,
): Promise<TranscribeRequest> {
  if (audio.kind === "samples") {
    onSamples?.(audio.samples);
    return rawRequest(audio.samples);
  }
  const { blob, type } = audio;
  if (isServerContainer(type)) {
    if (onSamples) {
      decode(blob, context)
        .then((decoded) => onSamples(decoded.getChannelData(0)))
        .catch(reportDropped("transcribeRequest: decode"));
    }
    return { method: "POST", headers: { "Content-Type": type }, body: blob };
  }
  const samples = await rawSamples(blob, context, renderMono);
  onSamples?.(samples);
  return rawRequest(samples);
}
