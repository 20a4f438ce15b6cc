// The idle voice pill's slow pulse: its opacity falls to half and back every three seconds, in a few
// steps a second from a timer rather than as a CSS animation. WebKit draws the whole window again on
// every display frame while any animation runs (on a software GL most of a core, taken from the orb's
// frames too); a step every 190 ms is drawn about 5 times a second, and nothing between them.

export const kPulseCycleMs = 3000;
export const kPulseSteps = 16;
export const kPulseStepMs = kPulseCycleMs / kPulseSteps;

/** The opacity of step `step` of the pulse: 1 at the cycle's start and end, 0.5 halfway. */
export function pulseOpacity(step: number): number {
  const phase = (((step % kPulseSteps) + kPulseSteps) % kPulseSteps) / kPulseSteps;
  const depth = phase < 0.5 ? phase * 2 : 2 - phase * 2;
  return 1 - 0.5 * depth;
}
