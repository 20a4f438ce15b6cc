// Resampling one channel with a windowed-sinc filter: the cut-off sits below the lower rate's Nyquist
// frequency, so a microphone's 48 kHz or 44.1 kHz samples reach 16 kHz without aliasing.

const kZeroCrossings = 8;
const kCutoffShare = 0.95;

function blackman(position: number): number {
  // position runs from -1 to 1 over the kernel.
  const x = (position + 1) / 2;
  return 0.42 - 0.5 * Math.cos(2 * Math.PI * x) + 0.08 * Math.cos(4 * Math.PI * x);
}

function sinc(x: number): number {
  if (x === 0) return 1;
  const angle = Math.PI * x;
  return Math.sin(angle) / angle;
}

/** `samples` at `fromRate` as the same sound at `toRate`; the length scales by the rates' ratio. */
export function resampleMono(samples: Float32Array, fromRate: number, toRate: number): Float32Array {
  if (fromRate === toRate) return samples.slice();
  const ratio = toRate / fromRate;
  const length = Math.ceil(samples.length * ratio);
  const out = new Float32Array(length);
  // Relative to the input's rate: below 1 when downsampling.
  const cutoff = Math.min(1, ratio) * kCutoffShare;
  const halfWidth = Math.ceil(kZeroCrossings / cutoff);
  for (let index = 0; index < length; index += 1) {
    const centre = index / ratio;
    const first = Math.max(0, Math.ceil(centre - halfWidth));
    const last = Math.min(samples.length - 1, Math.floor(centre + halfWidth));
    let sum = 0;
    let weights = 0;
    for (let k = first; k <= last; k += 1) {
      const distance = k - centre;
      const weight = cutoff * sinc(cutoff * distance) * blackman(distance / halfWidth);
      sum += (samples[k] ?? 0) * weight;
      weights += weight;
    }
    // Normalised by the taps that fall inside the signal, so the edges keep their level.
    out[index] = weights === 0 ? 0 : sum / weights;
  }
  return out;
}
