// The pill's opacity while it pulses (see slowPulse.ts); 1 while it does not, with no timer running.
import { kPulseStepMs, pulseOpacity } from "./slowPulse";
import { useCycleStep } from "./useCycleStep";

export function useSlowPulse(isPulsing: boolean): number {
  const step = useCycleStep(isPulsing, kPulseStepMs);
  return isPulsing ? pulseOpacity(step) : 1;
}
