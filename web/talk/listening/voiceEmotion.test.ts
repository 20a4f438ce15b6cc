// The voice's emotion from loudness and zero crossings, and the colour each emotion gives the orb.
import { describe, expect, it } from "vitest";
import { emotionColour, emotionColors } from "../reply/emotionColors";
import { classifyVoiceEmotion } from "./voiceEmotion";

const constant = (level: number, n = 1600) => new Float32Array(n).fill(level);
const alternating = (level: number, n = 1600) => Float32Array.from({ length: n }, (_, i) => (i % 2 ? -level : level));
// Exactly `count` sign changes spread over n samples of one magnitude: zcr = count / n.
function withCrossings(level: number, count: number, n = 2000): Float32Array {
  const flips = new Set(Array.from({ length: count }, (_, k) => Math.floor(((k + 0.5) * n) / count)));
  let sign = 1;
  return Float32Array.from({ length: n }, (_, i) => {
    if (flips.has(i)) sign = -sign;
    return sign * level;
  });
}

describe("classifyVoiceEmotion", () => {
  it.each([
    ["99 loud samples", alternating(0.9, 99), "calm"],
    ["silence", constant(0), "calm"],
    ["a quiet hum under 0.015", alternating(0.01), "calm"],
    ["soft and busy", alternating(0.03), "curious"],
    ["soft and slow", constant(0.03), "melancholy"],
    ["level 0.05 changing sign every sample", alternating(0.05), "playful"],
    ["medium and slow", constant(0.05), "warm"],
    ["loud and busy", alternating(0.2), "excited"],
    ["a constant 0.1", constant(0.1), "energized"],
    ["medium at zcr exactly 0.05", withCrossings(0.05, 100), "warm"],
    ["medium at zcr just above 0.05", withCrossings(0.05, 101), "playful"],
    ["soft at zcr exactly 0.04", withCrossings(0.03, 80), "melancholy"],
    ["loud at zcr exactly 0.06", withCrossings(0.2, 120), "energized"],
    ["loud at zcr just above 0.06", withCrossings(0.2, 121), "excited"],
  ])("%s is %s", (_case, samples, label) => {
    expect(classifyVoiceEmotion(samples)).toBe(label);
  });
});

describe("emotionColour", () => {
  it.each([
    ["joyful", emotionColors.joyful],
    [" Joyful ", emotionColors.joyful],
    ["grumpy", emotionColors.default],
    ["constructor", emotionColors.default],
    ["__proto__", emotionColors.default],
    ["", emotionColors.default],
  ])("%j gives its colour, or the default one", (name, colour) => {
    expect(emotionColour(name)).toEqual(colour);
  });
});
