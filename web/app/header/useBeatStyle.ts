// Motion written straight to one element's style on each resting beat (see web/motion), with no render
// of its own: the pill's pulse and the state dot's ping are the motion of a window left open all day,
// and a render for each step would cost the page as much again as drawing it.
import { useEffect, useRef, type RefObject } from "react";
import { onRestingBeat } from "../../motion";
import { usePageAttention, type Attention } from "./usePageAttention";

export type BeatStyle = Partial<Record<"opacity" | "transform", string>>;

/** One motion: its look at each step from the first beat on, and its look at rest. */
export interface BeatMotion {
  styleAt(step: number): BeatStyle;
  rest: BeatStyle;
}

function apply(element: HTMLElement, style: BeatStyle): void {
  if (style.opacity !== undefined) element.style.opacity = style.opacity;
  if (style.transform !== undefined) element.style.transform = style.transform;
}

/**
 * The element to move while `isMoving` and the page has the `attention` asked. It stays at rest until
 * the first beat, goes back to rest whenever it stops, and then starts its cycle afresh. `motion` is a
 * constant of the module that moves.
 */
export function useBeatStyle<T extends HTMLElement>(isMoving: boolean, attention: Attention, motion: BeatMotion): RefObject<T | null> {
  const target = useRef<T>(null);
  const isStepping = usePageAttention(attention) && isMoving;
  useEffect(() => {
    const element = target.current;
    if (!isStepping || element === null) return;
    let step = 0;
    const stop = onRestingBeat(() => {
      step += 1;
      apply(element, motion.styleAt(step));
    });
    return () => {
      stop();
      apply(element, motion.rest);
    };
  }, [isStepping, motion]);
  return target;
}
