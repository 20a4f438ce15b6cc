// The voice pill's motion, in a few steps a second from a timer rather than as CSS animations. WebKit
// draws the whole window again on every display frame while any animation runs (on a software GL
// several cores, taken from the orb's frames too, and for as long as a session listens); a step every
// 125-200 ms is drawn 5 to 8 times a second, and nothing between them.
//   - The idle pill's pulse: its opacity falls to half and back every 3.2 seconds, a step on each resting
//     beat (the pace of the resting orb's frames).
//   - The state dot's ping while listening: a ring that grows to twice the dot and fades, every second,
//     a step on each resting beat too, so that a session listening for hours has the window drawn no
//     more often than one at rest.
//   - The state dot's pulse while thinking or speaking: the same fall and rise as the pill's, every two
//     seconds.
import { kRestingBeatMs } from "../../motion";

export const kPulseSteps = 16;
export const kPulseStepMs = kRestingBeatMs;
export const kPulseCycleMs = kPulseSteps * kPulseStepMs;

/** The ping's step, and its steps a cycle. */
export const kPingStepMs = kRestingBeatMs;
export const kPingSteps = 1000 / kPingStepMs;

/** The dot's step while thinking or speaking: its pulse takes `kPulseSteps` of them. */
export const kDotStepMs = 125;

/** The opacity of step `step` of the pulse: 1 at the cycle's start and end, 0.5 halfway. */
export function pulseOpacity(step: number): number {
  const phase = (((step % kPulseSteps) + kPulseSteps) % kPulseSteps) / kPulseSteps;
  const depth = phase < 0.5 ? phase * 2 : 2 - phase * 2;
  return 1 - 0.5 * depth;
}

/** The ping's ring at step `step`: the dot's size and three quarters opaque at the start, gone from three quarters on. */
export function pingRing(step: number): { scale: number; opacity: number } {
  const phase = (((step % kPingSteps) + kPingSteps) % kPingSteps) / kPingSteps;
  const grown = Math.min(1, phase / 0.75);
  return { scale: 1 + grown, opacity: 0.75 * (1 - grown) };
}
