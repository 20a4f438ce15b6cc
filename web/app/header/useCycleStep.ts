// A step count that a timer advances while `isRunning`; 0 while not, with no timer running.
import { useEffect, useState } from "react";

export function useCycleStep(isRunning: boolean, stepMs: number): number {
  const [step, setStep] = useState(0);
  useEffect(() => {
    // Back at the cycle's start, so that the next run starts from its first step.
    if (!isRunning) {
      setStep(0);
      return;
    }
    const timer = setInterval(() => setStep((previous) => previous + 1), stepMs);
    return () => clearInterval(timer);
  }, [isRunning, stepMs]);
  return isRunning ? step : 0;
}
