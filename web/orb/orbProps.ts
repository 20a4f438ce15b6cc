// What a page hands the orb, and how the frame loop reads it without re-rendering anything.
import type { DeviceTraits } from "./defaultParticleCount";
import { finiteOrZero } from "./finiteOrZero";

/**
 * A sound level: a plain number, or a holder the caller updates in place (a ref), which the frame
 * loop reads every frame, so a changing level never re-renders the page or the orb.
 */
export type AmplitudeSource = number | { readonly current: number };

export type OrbColour = readonly [number, number, number];

export interface ParticleOrbProps {
  state?: string;
  amplitude?: AmplitudeSource;
  /** Without it the count follows `deviceTraits`. */
  particleCount?: number;
  /** The device the page runs on; absent, the orb draws its full count. */
  deviceTraits?: DeviceTraits;
  className?: string;
  lightBackground?: boolean;
  shape?: string;
  customPositions?: ArrayLike<number> | null;
  color?: OrbColour | null;
  animation?: string | null;
  shapeLoading?: boolean;
  /** While true the frame loop draws nothing, as when the screen that holds the orb is hidden. */
  isPaused?: boolean;
  /** Called once, right after the orb has drawn its first frame. */
  onFirstFrame?: () => void;
}

export function readAmplitude(source: AmplitudeSource | undefined): number {
  return finiteOrZero(typeof source === "object" && source !== null ? source.current : source);
}
