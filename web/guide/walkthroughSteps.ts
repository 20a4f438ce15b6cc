// The five steps of the first-run tour: what each one lights up and where its card sits, in pixels
// from the screen's edges, its middle, or the device's safe-area insets.
import type { CSSProperties } from "react";

/** One horizontal rule: centred on the screen, or a distance from its left or right edge. */
export type Across = { centred: true } | { left: number } | { right: number };
/** One vertical rule: a distance below the top inset or above the bottom inset, a distance below the
 * screen's middle, or centred on it. */
export type Down = { top: number } | { bottom: number } | { belowMiddle: number } | { middle: true };

export type Spotlight =
  | { kind: "circle"; radius: number }
  | { kind: "pill"; width: number; height: number; cornerRadius?: number; across: Across; down: Down };

export interface WalkthroughStep {
  /** The step's group of texts in the "walkthrough" namespace. */
  texts: "orb" | "wake" | "controls" | "keys" | "account";
  spotlight: Spotlight;
  card: { across: Across; down: Down };
}

const kCentred: Across = { centred: true };
const kControlRow: Spotlight = { kind: "pill", width: 300, height: 46, across: kCentred, down: { bottom: 10 } };
const kMiddle: WalkthroughStep["card"] = { across: kCentred, down: { middle: true } };

export const walkthroughSteps: readonly WalkthroughStep[] = [
  { texts: "orb", spotlight: { kind: "circle", radius: 140 }, card: { across: kCentred, down: { belowMiddle: 158 } } },
  {
    texts: "wake",
    spotlight: { kind: "pill", width: 240, height: 46, across: kCentred, down: { top: 8 } },
    card: { across: kCentred, down: { top: 62 } },
  },
  { texts: "controls", spotlight: kControlRow, card: kMiddle },
  { texts: "keys", spotlight: kControlRow, card: kMiddle },
  {
    texts: "account",
    spotlight: { kind: "pill", width: 180, height: 42, across: { right: 12 }, down: { top: 8 } },
    card: { across: { right: 12 }, down: { top: 58 } },
  },
];

const kTopInset = "env(safe-area-inset-top, 0px)";
const kBottomInset = "env(safe-area-inset-bottom, 0px)";

/** Fixed-position offsets (and the shift that centres) for one pair of rules. */
export function placement(across: Across, down: Down): CSSProperties {
  const style: CSSProperties = {};
  const shifts: string[] = [];
  if ("centred" in across) {
    style.left = "50%";
    shifts.push("translateX(-50%)");
  } else if ("left" in across) {
    style.left = across.left;
  } else {
    style.right = across.right;
  }
  if ("top" in down) {
    style.top = `calc(${kTopInset} + ${down.top}px)`;
  } else if ("bottom" in down) {
    style.bottom = `calc(${kBottomInset} + ${down.bottom}px)`;
  } else if ("belowMiddle" in down) {
    style.top = `calc(50% + ${down.belowMiddle}px)`;
  } else {
    style.top = "50%";
    shifts.push("translateY(-50%)");
  }
  if (shifts.length > 0) style.transform = shifts.join(" ");
  return style;
}

/** The cut-out's box: a circle around the screen's centre, or a pill placed by its rules. */
export function spotlightBox(spotlight: Spotlight): CSSProperties {
  if (spotlight.kind === "circle") {
    const diameter = spotlight.radius * 2;
    return { ...placement(kCentred, { middle: true }), width: diameter, height: diameter, borderRadius: "50%" };
  }
  return {
    ...placement(spotlight.across, spotlight.down),
    width: spotlight.width,
    height: spotlight.height,
    borderRadius: spotlight.cornerRadius ?? spotlight.height / 2,
  };
}
