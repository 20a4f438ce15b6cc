// The stand-in's "speech": a short WAV of one tone per word, labelled inside the file as not a voice.
import { fnv1a } from "../hash";

const kSampleRate = 16_000;
const kToneMs = 140;
const kGapMs = 60;
const kFadeMs = 8;
const kMaxWords = 24;
export const kWavComment = "Quvo local stand-in speech: tones, not a voice";

function chunk(id: string, data: Buffer): Buffer {
  const header = Buffer.alloc(8);
  header.write(id, 0, "ascii");
  header.writeUInt32LE(data.length, 4);
  // RIFF chunks are padded to an even length.
  return Buffer.concat([header, data, data.length % 2 ? Buffer.alloc(1) : Buffer.alloc(0)]);
}

function pcmOfWords(words: string[]): Buffer {
  const toneSamples = (kSampleRate * kToneMs) / 1000;
  const gapSamples = (kSampleRate * kGapMs) / 1000;
  const fadeSamples = (kSampleRate * kFadeMs) / 1000;
  const pcm = Buffer.alloc(words.length * (toneSamples + gapSamples) * 2);
  words.forEach((word, wordIndex) => {
    const frequency = 200 + (fnv1a(word.toLowerCase()) % 16) * 25;
    const start = wordIndex * (toneSamples + gapSamples);
    for (let i = 0; i < toneSamples; i += 1) {
      const envelope = Math.min(1, i / fadeSamples, (toneSamples - i) / fadeSamples);
      const value = 0.3 * envelope * Math.sin((2 * Math.PI * frequency * i) / kSampleRate);
      pcm.writeInt16LE(Math.round(value * 32767), (start + i) * 2);
    }
  });
  return pcm;
}

export function toneWav(text: string): Buffer {
  const words = (text.match(/\S+/g) ?? []).slice(0, kMaxWords);
  const format = Buffer.alloc(16);
  format.writeUInt16LE(1, 0); // PCM
  format.writeUInt16LE(1, 2); // mono
  format.writeUInt32LE(kSampleRate, 4);
  format.writeUInt32LE(kSampleRate * 2, 8);
  format.writeUInt16LE(2, 12);
  format.writeUInt16LE(16, 14);
  const info = Buffer.concat([Buffer.from("INFO", "ascii"), chunk("ICMT", Buffer.from(`${kWavComment}\0`, "ascii"))]);
  const body = Buffer.concat([
    Buffer.from("WAVE", "ascii"),
    chunk("fmt ", format),
    chunk("data", pcmOfWords(words)),
    chunk("LIST", info),
  ]);
  return chunk("RIFF", body);
}
