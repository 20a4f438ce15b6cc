// The orb's colour for each emotion, shared by the user's voice emotion and the reply's emotion tags.
import type { OrbColour } from "../../orb";

export const emotionColors = {
  calm: [0.05, 0.12, 0.35],
  curious: [0.35, 0.25, 0.02],
  excited: [0.02, 0.35, 0.35],
  warm: [0.38, 0.1, 0.02],
  intense: [0.35, 0.02, 0.2],
  joyful: [0.38, 0.28, 0.02],
  playful: [0.22, 0.35, 0.02],
  melancholy: [0.08, 0.1, 0.22],
  focused: [0.15, 0.08, 0.38],
  serene: [0.2, 0.15, 0.35],
  empathetic: [0.32, 0.08, 0.18],
  surprised: [0.02, 0.35, 0.4],
  tender: [0.35, 0.12, 0.15],
  energized: [0.4, 0.2, 0.02],
  default: [0.02, 0.18, 0.04],
} as const satisfies Readonly<Record<string, OrbColour>>;

/** The orb's colour before anything has tinted it. */
export const defaultOrbColour: OrbColour = emotionColors.default;

/** Any name the table lacks, including the names every object inherits, gives the default colour. */
export function emotionColour(name: string): OrbColour {
  const key = name.trim().toLowerCase();
  return Object.hasOwn(emotionColors, key) ? emotionColors[key as keyof typeof emotionColors] : defaultOrbColour;
}
