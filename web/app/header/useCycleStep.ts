// A step count that a pace advances while `isRunning` and the page gets the attention asked for; 0
// otherwise, with nothing listening to the pace.
import { useEffect, useState } from "react";
import { usePageAttention, type Attention } from "./usePageAttention";

/** Calls `advance` at each step from the next one on, until the answered function is called. */
export type CyclePace = (advance: () => void) => () => void;

/** A pace of its own, a step every `stepMs`. */
export function everyMs(stepMs: number): CyclePace {
  return (advance) => {
    const timer = setInterval(advance, stepMs);
    return () => clearInterval(timer);
  };
}

/** `pace` must be the same function from one render to the next (made once, outside the component). */
export function useCycleStep(isRunning: boolean, pace: CyclePace, attention: Attention = "shown"): number {
  const isSeen = usePageAttention(attention);
  const isStepping = isRunning && isSeen;
  const [step, setStep] = useState(0);
  useEffect(() => {
    // Back at the cycle's start, so that the next run starts from its first step.
    if (!isStepping) {
      setStep(0);
      return;
    }
    return pace(() => setStep((previous) => previous + 1));
  }, [isStepping, pace]);
  return isStepping ? step : 0;
}
