// A step count that a timer advances while `isRunning` and the page is shown; 0 otherwise, with no
// timer running.
import { useEffect, useState } from "react";
import { usePageAttention } from "./usePageAttention";

export function useCycleStep(isRunning: boolean, stepMs: number): number {
  const isSeen = usePageAttention("shown");
  const isStepping = isRunning && isSeen;
  const [step, setStep] = useState(0);
  useEffect(() => {
    // Back at the cycle's start, so that the next run starts from its first step.
    if (!isStepping) {
      setStep(0);
      return;
    }
    const timer = setInterval(() => setStep((previous) => previous + 1), stepMs);
    return () => clearInterval(timer);
  }, [isStepping, stepMs]);
  return isStepping ? step : 0;
}
