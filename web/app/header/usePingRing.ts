// The state dot's ping while listening (see slowPulse.ts) on the resting beat. It keeps going while
// another window has the focus, since a session listens there too, and rests at its first step while
// the window is hidden.
import type { RefObject } from "react";
import { pingRing } from "./slowPulse";
import { useBeatStyle, type BeatMotion, type BeatStyle } from "./useBeatStyle";

// Three decimals: more than a ring of 16 pixels can show.
const rounded = (value: number) => String(Number(value.toFixed(3)));

function pingStyle(step: number): BeatStyle {
  const ring = pingRing(step);
  return { transform: `scale(${rounded(ring.scale)})`, opacity: rounded(ring.opacity) };
}

/** The ring's look before its first beat and whenever it stops. */
export const kPingAtRest = pingStyle(0);

const kPingMotion: BeatMotion = { styleAt: pingStyle, rest: kPingAtRest };

/** The ring to grow and fade while `isListening`; at its first step otherwise. */
export function usePingRing<T extends HTMLElement>(isListening: boolean): RefObject<T | null> {
  return useBeatStyle<T>(isListening, "shown", kPingMotion);
}
