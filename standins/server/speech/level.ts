// Loudness of audio samples in the range -1..1, to tell silence from sound.

export const kSilenceLevel = 0.01;

export function rootMeanSquare(samples: ArrayLike<number>): number {
  if (samples.length === 0) return 0;
  let sum = 0;
  for (let index = 0; index < samples.length; index += 1) {
    const sample = samples[index] ?? 0;
    sum += Number.isFinite(sample) ? sample * sample : 0;
  }
  return Math.sqrt(sum / samples.length);
}
