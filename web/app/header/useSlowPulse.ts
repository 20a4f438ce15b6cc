// The pill's pulse (see slowPulse.ts), written straight to the element's opacity on each resting beat:
// the pulse is the one motion of a window left open all day, and a render of the pill for each step
// would cost the page as much again as drawing it. It rests whole while another window has the focus
// or the window is hidden, and takes up its cycle from the start when the focus comes back.
import { useEffect, useRef, type RefObject } from "react";
import { onRestingBeat } from "../../motion";
import { pulseOpacity } from "./slowPulse";
import { usePageAttention } from "./usePageAttention";

/** The element to pulse while `isPulsing`; whole (no opacity of its own) otherwise. */
export function useSlowPulse<T extends HTMLElement>(isPulsing: boolean): RefObject<T | null> {
  const target = useRef<T>(null);
  const isStepping = usePageAttention("focused") && isPulsing;
  useEffect(() => {
    const element = target.current;
    if (!isStepping || element === null) return;
    let step = 0;
    // On the resting beat, with the orb's resting frames: one drawing of the window serves both.
    const stop = onRestingBeat(() => {
      step += 1;
      element.style.opacity = String(pulseOpacity(step));
    });
    return () => {
      stop();
      element.style.opacity = "";
    };
  }, [isStepping]);
  return target;
}
