// A rough label for how the user sounded, from the loudness and zero-crossing rate of one utterance.
import type { VoiceEmotion } from "../shared/talkKinds";

const kMinSamples = 100;

// The crossing rate is per sample, so callers classify at the rate they decoded at.
export function classifyVoiceEmotion(samples: ArrayLike<number>): VoiceEmotion {
  const n = samples.length;
  if (n < kMinSamples) return "calm";
  let squares = 0;
  let crossings = 0;
  for (let i = 0; i < n; i += 1) {
    const x = samples[i] ?? 0;
    squares += x * x;
    if (i > 0 && (x >= 0) !== ((samples[i - 1] ?? 0) >= 0)) crossings += 1;
  }
  const rms = Math.sqrt(squares / n);
  const zcr = crossings / n;
  if (rms < 0.015) return "calm";
  if (rms < 0.04) return zcr > 0.04 ? "curious" : "melancholy";
  if (rms < 0.08) return zcr > 0.05 ? "playful" : "warm";
  return zcr > 0.06 ? "excited" : "energized";
}
