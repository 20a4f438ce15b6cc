// The pill's opacity while it pulses (see slowPulse.ts); 1 while it does not, with no timer running. The
// idle pulse is the one motion of a window left open all day: it rests whole while another window has
// the focus or the window is hidden, and takes up its cycle from the start when the focus comes back.
import { onRestingBeat } from "../../motion";
import { pulseOpacity } from "./slowPulse";
import { useCycleStep } from "./useCycleStep";

export function useSlowPulse(isPulsing: boolean): number {
  // On the resting beat, with the orb's resting frames: one drawing of the window serves both.
  const step = useCycleStep(isPulsing, onRestingBeat, "focused");
  return isPulsing ? pulseOpacity(step) : 1;
}
