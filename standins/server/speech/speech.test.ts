// Speech endpoints: a generated WAV for a text, and a deterministic transcript for an upload.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";
import { kWavComment } from "./toneWav";

const live = signedInStandin({}, "all");

function chunks(wav: Buffer): Map<string, Buffer> {
  const found = new Map<string, Buffer>();
  for (let offset = 12; offset + 8 <= wav.length; ) {
    const size = wav.readUInt32LE(offset + 4);
    found.set(wav.toString("ascii", offset, offset + 4), wav.subarray(offset + 8, offset + 8 + size));
    offset += 8 + size + (size % 2);
  }
  return found;
}

describe("speech", () => {
  it("answers a short 16 kHz mono WAV that says in its header it is the stand-in's", async () => {
    const body = { text: "Hello there, friend", languageTag: "en-US" };
    const response = await send(live.standin, "POST", "/tts", body, live.session.access_token);
    expect(response.status).toBe(200);
    expect(response.headers.get("content-type")).toBe("audio/wav");
    const wav = Buffer.from(await response.arrayBuffer());
    expect(wav.toString("ascii", 0, 4)).toBe("RIFF");
    expect(wav.readUInt32LE(4)).toBe(wav.length - 8);
    expect(wav.toString("ascii", 8, 12)).toBe("WAVE");
    const parts = chunks(wav);
    const format = parts.get("fmt ")!;
    expect([format.readUInt16LE(0), format.readUInt16LE(2), format.readUInt32LE(4), format.readUInt16LE(14)]).toEqual([
      1, 1, 16000, 16,
    ]);
    // Three words of 3,200 samples each (tone and pause), two bytes a sample.
    expect(parts.get("data")!.length).toBe(3 * 3200 * 2);
    expect(parts.get("LIST")!.toString("ascii")).toContain(kWavComment);
  });

  it("gives the same audio for the same text, signed in or out", async () => {
    const signedIn = await send(live.standin, "POST", "/tts", { text: "same words" }, live.session.access_token);
    const signedOut = await send(live.standin, "POST", "/tts-free", { text: "same words" });
    expect(Buffer.from(await signedIn.arrayBuffer()).equals(Buffer.from(await signedOut.arrayBuffer()))).toBe(true);
  });

  it.each([
    ["/tts", { text: "hi" }, undefined, 401],
    ["/tts-free", { text: "   " }, undefined, 400],
    ["/tts-free", { languageTag: "en" }, undefined, 400],
  ])("refuses %s %j", async (path, body, token, status) => {
    expect((await send(live.standin, "POST", path, body, token)).status).toBe(status);
  });
});

describe("transcription", () => {
  const upload = (path: string, type: string, body: Buffer, token?: string) =>
    fetch(live.standin.base + path, {
      method: "POST",
      headers: { "Content-Type": type, ...(token ? { Authorization: `Bearer ${token}` } : {}) },
      body: new Uint8Array(body),
    });

  function rawSamples(seconds: number, level: number): Buffer {
    const samples = new Float32Array(Math.round(16000 * seconds));
    samples.forEach((_, i) => (samples[i] = level * Math.sin(i / 5)));
    return Buffer.from(samples.buffer);
  }

  const container = (magic: Buffer, size: number) => Buffer.concat([magic, Buffer.alloc(size - magic.length, 1)]);
  const webm = (size: number) => container(Buffer.from([0x1a, 0x45, 0xdf, 0xa3]), size);
  const ogg = (size: number) => container(Buffer.from("OggS"), size);

  it.each([
    ["audio/webm;codecs=opus", webm(2048), "2.0 KB of audio/webm audio"],
    ["audio/ogg", ogg(1024), "1.0 KB of audio/ogg audio"],
  ])("transcribes a %s upload by its size", async (type, body, heard) => {
    const response = await upload("/transcribe", type, body, live.session.access_token);
    expect(await response.json()).toEqual({ text: `This is the local stand-in transcript of ${heard}.` });
  });

  it.each([
    [2, "2.0"],
    [0.3, "0.3"],
    [60, "60.0"],
  ])("transcribes %s seconds of raw speech", async (seconds, shown) => {
    const response = await upload("/transcribe-free", "application/octet-stream", rawSamples(seconds, 0.2));
    expect(await response.json()).toEqual({ text: `This is the local stand-in transcript of ${shown} seconds of audio.` });
  });

  function bigEndian(samples: Buffer): Buffer {
    const swapped = Buffer.from(samples);
    return swapped.swap32();
  }

  it.each([
    ["/transcribe", "audio/webm", webm(10), false, 401],
    ["/transcribe-free", "audio/mp4", Buffer.alloc(10), false, 415],
    ["/transcribe-free", "application/octet-stream", Buffer.alloc(6), false, 400],
    ["/transcribe-free", "application/octet-stream", rawSamples(2, 0), false, 400],
    ["/transcribe-free", "application/octet-stream", rawSamples(0.25, 0.2), false, 400],
    ["/transcribe-free", "application/octet-stream", rawSamples(61, 0.2), false, 400],
    ["/transcribe-free", "application/octet-stream", bigEndian(rawSamples(1, 0.2)), false, 400],
    ["/transcribe-free", "audio/ogg", Buffer.alloc(0), false, 400],
    ["/transcribe-free", "audio/ogg", Buffer.alloc(2048, 1), false, 400],
    ["/transcribe-free", "audio/webm", ogg(2048), false, 400],
  ])("refuses %s with %s", async (path, type, body, withToken, status) => {
    const response = await upload(path, type, body, withToken ? live.session.access_token : undefined);
    expect(response.status).toBe(status);
    expect(await response.json()).toHaveProperty("error");
  });
});
