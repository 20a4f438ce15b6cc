// Resampling one channel with a windowed-sinc filter: the cut-off sits below the lower rate's Nyquist
// frequency, so a microphone's 48 kHz or 44.1 kHz samples reach 16 kHz without aliasing. The kernel is
// tabulated once per call and read with linear interpolation, so no sine or cosine is taken per tap.

const kZeroCrossings = 8;
const kCutoffShare = 0.95;
/** Table entries per input sample of distance: fine enough that interpolation adds no audible error. */
const kTableSteps = 512;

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

/** The kernel's weight at each 1/kTableSteps of distance from 0 to halfWidth (it is symmetric). */
function kernelTable(cutoff: number, halfWidth: number): Float64Array {
  const table = new Float64Array(halfWidth * kTableSteps + 2);
  for (let step = 0; step < table.length; step += 1) {
    const distance = step / kTableSteps;
    table[step] = distance > halfWidth ? 0 : cutoff * sinc(cutoff * distance) * blackman(distance / halfWidth);
  }
  return table;
}

function gcd(a: number, b: number): number {
  return b === 0 ? a : gcd(b, a % b);
}

/** Past this many distinct output phases the weights are read from the table at each tap instead. */
const kMostPhases = 1_024;

/** `samples` at `fromRate` as the same sound at `toRate`; the length scales by the rates' ratio. */
export function resampleMono(samples: Float32Array, fromRate: number, toRate: number): Float32Array {
  if (fromRate === toRate) return samples.slice();
  const ratio = toRate / fromRate;
  const length = Math.ceil(samples.length * ratio);
  const out = new Float32Array(length);
  // Relative to the input's rate: below 1 when downsampling.
  const cutoff = Math.min(1, ratio) * kCutoffShare;
  const halfWidth = Math.ceil(kZeroCrossings / cutoff);
  const table = kernelTable(cutoff, halfWidth);
  const weightAt = (distance: number) => {
    const position = Math.abs(distance) * kTableSteps;
    const step = Math.floor(position);
    const lower = table[step] ?? 0;
    return lower + ((table[step + 1] ?? 0) - lower) * (position - step);
  };
  // Whole rates give the output's positions between input samples a short cycle (one phase from
  // 48 kHz, 160 from 44.1 kHz), so each phase's taps are weighed once.
  const phases = Number.isInteger(fromRate) && Number.isInteger(toRate) ? toRate / gcd(fromRate, toRate) : Infinity;
  const taps = 2 * halfWidth + 1;
  const weighed = phases <= kMostPhases ? new Float64Array(phases * taps) : null;
  if (weighed) {
    for (let phase = 0; phase < phases; phase += 1) {
      const offset = (phase * fromRate) / toRate - Math.floor((phase * fromRate) / toRate);
      for (let tap = 0; tap < taps; tap += 1) weighed[phase * taps + tap] = weightAt(tap - halfWidth - offset);
    }
  }
  for (let index = 0; index < length; index += 1) {
    const centre = index / ratio;
    const base = Math.floor(centre);
    const first = Math.max(0, base - halfWidth);
    const last = Math.min(samples.length - 1, base + halfWidth);
    const row = ((index % phases) || 0) * taps - (base - halfWidth);
    let sum = 0;
    let weights = 0;
    for (let k = first; k <= last; k += 1) {
      const weight = weighed ? (weighed[row + k] ?? 0) : weightAt(k - centre);
      sum += (samples[k] ?? 0) * weight;
      weights += weight;
    }
    // Normalised by the taps that fall inside the signal, so the edges keep their level.
    out[index] = weights === 0 ? 0 : sum / weights;
  }
  return out;
}
