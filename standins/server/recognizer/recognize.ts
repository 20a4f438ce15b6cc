// A synchronous recognition answered by measurement: silence recognises nothing, sound gives a fixed sentence.
import { isObject, type JsonObject } from "../http/fields";
import { kSilenceLevel, rootMeanSquare } from "../speech/level";
import { invalidArgument } from "./googleErrors";

function numberOr(config: JsonObject, key: string, fallback: number): number {
  const value = config[key];
  if (value === undefined) return fallback;
  if (typeof value !== "number" || !Number.isInteger(value) || value <= 0) {
    throw invalidArgument(`Invalid value at 'config.${key}', expected a positive whole number.`);
  }
  return value;
}

function linear16(content: unknown): Int16Array {
  if (typeof content !== "string") throw invalidArgument("RecognitionAudio not set.");
  if (content.length % 4 !== 0 || !/^[A-Za-z0-9+/]*={0,2}$/.test(content)) {
    throw invalidArgument("Invalid value at 'audio.content' (TYPE_BYTES), Base64 decoding failed.");
  }
  const bytes = Buffer.from(content, "base64");
  if (bytes.length % 2 !== 0) throw invalidArgument("LINEAR16 audio must have an even number of bytes.");
  const samples = new Int16Array(bytes.length / 2);
  for (let index = 0; index < samples.length; index += 1) samples[index] = bytes.readInt16LE(index * 2);
  return samples;
}

function seconds(value: number): string {
  return `${Number(value.toFixed(3))}s`;
}

export function recognize(request: unknown, requestId: string): JsonObject {
  if (!isObject(request)) throw invalidArgument("Invalid JSON payload received.");
  const config = request.config;
  if (!isObject(config)) throw invalidArgument("RecognitionConfig not set.");
  if (config.encoding !== undefined && config.encoding !== "LINEAR16") {
    throw invalidArgument("The local stand-in recognizer understands only LINEAR16 audio.");
  }
  const rate = numberOr(config, "sampleRateHertz", 16_000);
  const channels = numberOr(config, "audioChannelCount", 1);
  if (!isObject(request.audio)) throw invalidArgument("RecognitionAudio not set.");
  const samples = linear16(request.audio.content);

  const duration = samples.length / channels / rate;
  const billed = `${Math.ceil(duration)}s`;
  const level = rootMeanSquare(Array.from(samples, (sample) => sample / 32768));
  // No speech: the real service answers without "results" at all.
  if (level < kSilenceLevel) return { totalBilledTime: billed, requestId };
  const language = typeof config.languageCode === "string" ? config.languageCode.toLowerCase() : "en-us";
  return {
    results: [
      {
        alternatives: [
          {
            transcript: `This is the local stand-in transcript of ${duration.toFixed(1)} seconds of audio.`,
            confidence: 0.9,
          },
        ],
        resultEndTime: seconds(duration),
        languageCode: language,
      },
    ],
    totalBilledTime: billed,
    requestId,
  };
}
