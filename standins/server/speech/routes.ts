// The speech area: transcription of an uploaded utterance and speech for a text, signed in or out.
import { forAnyone, forUser } from "../auth/session";
import { header, type RequestContext } from "../http/context";
import { jsonObject, nonBlankField } from "../http/fields";
import { badRequest, HttpError } from "../http/httpError";
import { bytes, json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { kSilenceLevel, rootMeanSquare } from "./level";
import { toneWav } from "./toneWav";

const kRawSampleRate = 16_000;
const kShortestRawSeconds = 0.3;
const kLongestRawSeconds = 60;

// The first bytes of each container family the recognizer takes.
const kContainerMagic: Record<string, Buffer> = {
  webm: Buffer.from([0x1a, 0x45, 0xdf, 0xa3]),
  ogg: Buffer.from("OggS", "ascii"),
};

/**
 * Raw uploads are mono 32-bit little-endian floats at 16 kHz. Like a recognizer that has to hear
 * something, this refuses a body that is not whole finite samples, is shorter than 0.3 s or longer than
 * 60 s, or is silence, so nothing passes on empty audio.
 */
function transcriptOfRaw(body: Buffer): string {
  if (body.length % 4 !== 0) throw badRequest("Raw audio must be whole 32-bit float samples");
  const samples = new Float32Array(body.length / 4);
  for (let index = 0; index < samples.length; index += 1) samples[index] = body.readFloatLE(index * 4);
  if (!samples.every(Number.isFinite)) throw badRequest("Raw audio holds samples that are not numbers");
  const seconds = samples.length / kRawSampleRate;
  if (seconds < kShortestRawSeconds || seconds > kLongestRawSeconds) {
    throw badRequest(`Raw audio must last ${kShortestRawSeconds} to ${kLongestRawSeconds} seconds at 16 kHz, not ${seconds.toFixed(2)}`);
  }
  if (rootMeanSquare(samples) < kSilenceLevel) throw badRequest("The audio is silence");
  return `This is the local stand-in transcript of ${seconds.toFixed(1)} seconds of audio.`;
}

function transcriptOfContainer(body: Buffer, type: string): string {
  const family = type.includes("webm") ? "webm" : "ogg";
  const magic = kContainerMagic[family]!;
  if (body.length <= magic.length || !body.subarray(0, magic.length).equals(magic)) {
    throw badRequest(`The body is not ${family} audio`);
  }
  const kilobytes = (body.length / 1024).toFixed(1);
  return `This is the local stand-in transcript of ${kilobytes} KB of ${type} audio.`;
}

function transcribe(ctx: RequestContext): Reply {
  if (ctx.body.length === 0) throw badRequest("No audio received");
  const type = (header(ctx, "content-type") ?? "").split(";")[0]?.trim().toLowerCase() ?? "";
  if (type === "application/octet-stream") return json({ text: transcriptOfRaw(ctx.body) });
  if (/opus|webm|ogg/.test(type)) return json({ text: transcriptOfContainer(ctx.body, type) });
  throw new HttpError(415, `Unsupported audio type "${type}": send webm, ogg or raw 16 kHz float samples`);
}

function speak(ctx: RequestContext): Reply {
  const text = nonBlankField(jsonObject(ctx), "text");
  return bytes(toneWav(text), "audio/wav", { "X-Quvo-Standin": "tones from the local stand-in, not a voice" });
}

export function speechRoutes(services: Services): Route[] {
  return [
    { method: "POST", path: "/transcribe", handle: forUser(services, transcribe) },
    { method: "POST", path: "/transcribe-free", handle: forAnyone(services, transcribe) },
    { method: "POST", path: "/tts", handle: forUser(services, speak) },
    { method: "POST", path: "/tts-free", handle: forAnyone(services, speak) },
  ];
}
