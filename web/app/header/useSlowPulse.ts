// The pill's opacity while it pulses (see slowPulse.ts); 1 while it does not, with no timer running.
import { useEffect, useState } from "react";
import { kPulseStepMs, pulseOpacity } from "./slowPulse";

export function useSlowPulse(isPulsing: boolean): number {
  const [step, setStep] = useState(0);
  useEffect(() => {
    // Back at the cycle's start, so that the next pulse starts from a whole pill.
    if (!isPulsing) {
      setStep(0);
      return;
    }
    const timer = setInterval(() => setStep((previous) => previous + 1), kPulseStepMs);
    return () => clearInterval(timer);
  }, [isPulsing]);
  return isPulsing ? pulseOpacity(step) : 1;
}
