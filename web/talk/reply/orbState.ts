// What a reply sets on the orb: its shape or chart points, colour, animation and loading flag.
import type { OrbColour } from "../../orb";
import { defaultOrbColour } from "./emotionColors";

export interface OrbState {
  shape: string;
  /** Flat x, y, z triples that replace the shape's own points; null for a built-in shape. */
  customPositions: ArrayLike<number> | null;
  colour: OrbColour;
  animation: string | null;
  shapeLoading: boolean;
  /** The orb shows a chart, until the next shape tag or the next turn. */
  isDataViz: boolean;
}

export type OrbPatch = Partial<OrbState>;

export const initialOrbState: OrbState = {
  shape: "sphere",
  customPositions: null,
  colour: defaultOrbColour,
  animation: null,
  shapeLoading: false,
  isDataViz: false,
};
