// A transcription's body: containers sent as they are, other recordings as 16 kHz mono float samples.
import { describe, expect, it, vi } from "vitest";
import { buildTranscribeRequest, littleEndianFloats, type RenderMono } from "./transcribeRequest";

// Decoded audio as the context hands it back: channel 0 holds the samples.
function audioBuffer(samples: number[], sampleRate: number): AudioBuffer {
  const data = Float32Array.from(samples);
  return { duration: samples.length / sampleRate, sampleRate, getChannelData: () => data } as unknown as AudioBuffer;
}

function contextDecodingTo(result: AudioBuffer | Error) {
  const decodeAudioData = vi.fn((_bytes: ArrayBuffer) =>
    result instanceof Error ? Promise.reject(result) : Promise.resolve(result),
  );
  return { context: { decodeAudioData } as unknown as BaseAudioContext, decodeAudioData };
}

const blob = new Blob([new Uint8Array([1, 2, 3, 4])]);
const container = (type: string) => ({ kind: "container" as const, blob, type });
const floatsOf = (body: Blob | ArrayBuffer) => Array.from(new Float32Array(body as ArrayBuffer));

describe("buildTranscribeRequest", () => {
  it.each(["audio/webm;codecs=opus", "audio/webm", "audio/OGG", "audio/x-opus"])(
    "sends %s as the recorded container",
    async (type) => {
      const { context } = contextDecodingTo(audioBuffer([0.5], 48_000));
      const request = await buildTranscribeRequest(container(type), context);
      expect(request).toEqual({ method: "POST", headers: { "Content-Type": type }, body: blob });
    },
  );

  it("hands the container's samples to the callback at the context's rate, beside the request", async () => {
    const { context } = contextDecodingTo(audioBuffer([0.25, -0.25], 48_000));
    const onSamples = vi.fn();
    await buildTranscribeRequest(container("audio/webm"), context, onSamples);
    await vi.waitFor(() => expect(onSamples).toHaveBeenCalledTimes(1));
    expect(Array.from(onSamples.mock.calls[0]?.[0] as Float32Array)).toEqual([0.25, -0.25]);
  });

  it("still sends a container it cannot decode, without calling back", async () => {
    const { context } = contextDecodingTo(new Error("EncodingError"));
    const onSamples = vi.fn();
    const request = await buildTranscribeRequest(container("audio/ogg"), context, onSamples);
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(request.body).toBe(blob);
    expect(onSamples).not.toHaveBeenCalled();
  });

  it.each(["", "audio/mp4", "audio/mpeg"])("sends %j as 16 kHz mono float samples", async (type) => {
    const decoded = audioBuffer([0.1, 0.2, 0.3], 44_100);
    const { context } = contextDecodingTo(decoded);
    const renderMono = vi.fn<RenderMono>(async () => audioBuffer([0.5, -1, 0.25], 16_000));
    const onSamples = vi.fn();
    const request = await buildTranscribeRequest(container(type), context, onSamples, renderMono);
    expect(renderMono).toHaveBeenCalledWith(decoded, 16_000);
    expect(request.headers).toEqual({ "Content-Type": "application/octet-stream" });
    expect(floatsOf(request.body)).toEqual([0.5, -1, 0.25]);
    expect(Array.from(onSamples.mock.calls[0]?.[0] as Float32Array)).toEqual([0.5, -1, 0.25]);
  });

  it("fails when the raw form cannot be decoded", async () => {
    const { context } = contextDecodingTo(new Error("EncodingError"));
    await expect(buildTranscribeRequest(container("audio/mp4"), context)).rejects.toThrow("EncodingError");
  });

  it("sends the sample recorder's samples as they are, and hands them to the callback first", async () => {
    const { context, decodeAudioData } = contextDecodingTo(new Error("never decoded"));
    const samples = Float32Array.of(0.5, -0.25);
    const onSamples = vi.fn();
    const request = await buildTranscribeRequest({ kind: "samples", samples }, context, onSamples);
    expect(request.headers).toEqual({ "Content-Type": "application/octet-stream" });
    expect(floatsOf(request.body)).toEqual([0.5, -0.25]);
    expect(onSamples).toHaveBeenCalledWith(samples);
    expect(decodeAudioData).not.toHaveBeenCalled();
  });

  it("writes little-endian floats", () => {
    const bytes = new Uint8Array(littleEndianFloats(Float32Array.of(1, -2)));
    expect(Array.from(bytes)).toEqual([0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0xc0]);
  });
});
