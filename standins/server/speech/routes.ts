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

// Raw uploads are mono 32-bit float samples at 16 kHz; they can be measured, so silence
// transcribes as nothing, as a real recognizer would.
function transcriptOfRaw(body: Buffer): string {
  if (body.length % 4 !== 0) throw badRequest("Raw audio must be 32-bit float samples");
  const samples = new Float32Array(body.buffer.slice(body.byteOffset, body.byteOffset + body.length));
  if (rootMeanSquare(samples) < kSilenceLevel) return "";
  const seconds = (samples.length / kRawSampleRate).toFixed(1);
  return `This is the local stand-in transcript of ${seconds} seconds of audio.`;
}

function transcriptOfContainer(body: Buffer, type: string): string {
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
