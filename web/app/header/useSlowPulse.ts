// The pill's pulse (see slowPulse.ts) on the resting beat. It rests whole while another window has the
// focus or the window is hidden, and takes up its cycle from the start when the focus comes back.
import type { RefObject } from "react";
import { pulseOpacity } from "./slowPulse";
import { useBeatStyle, type BeatMotion } from "./useBeatStyle";

const kPulseMotion: BeatMotion = {
  styleAt: (step) => ({ opacity: String(pulseOpacity(step)) }),
  // No opacity of its own: whole.
  rest: { opacity: "" },
};

/** The element to pulse while `isPulsing`; whole otherwise. */
export function useSlowPulse<T extends HTMLElement>(isPulsing: boolean): RefObject<T | null> {
  return useBeatStyle<T>(isPulsing, "focused", kPulseMotion);
}
