// The five steps of the first-run tour: what each one lights up and where its card sits, in pixels
// from the screen's edges, its middle, or the device's safe-area insets. A step that names a control
// rings the control itself where it is on the screen (it moves with the window's size, the text's
// direction and the session's buttons); the fixed shape stands only where the control is not shown.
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
  /** The control the step names, found by this selector. */
  target?: string;
  /** The card goes under the ringed control, on its side of the screen. */
  isCardUnderTarget?: boolean;
}

/** The header's control for the account: the menu button signed in, the sign-in link signed out. */
export const kAccountTarget = "[data-tour=account]";

const kCentred: Across = { centred: true };
const kControlRow: Spotlight = { kind: "pill", width: 300, height: 46, across: kCentred, down: { bottom: 10 } };
const kToolbar = "[data-testid=talk-toolbar]";
const kMiddle: WalkthroughStep["card"] = { across: kCentred, down: { middle: true } };

export const walkthroughSteps: readonly WalkthroughStep[] = [
  { texts: "orb", spotlight: { kind: "circle", radius: 140 }, card: { across: kCentred, down: { belowMiddle: 158 } } },
  {
    texts: "wake",
    spotlight: { kind: "pill", width: 240, height: 46, across: kCentred, down: { top: 8 } },
    card: { across: kCentred, down: { top: 62 } },
    target: "[data-testid=voice-pill]",
  },
  { texts: "controls", spotlight: kControlRow, card: kMiddle, target: kToolbar },
  { texts: "keys", spotlight: kControlRow, card: kMiddle, target: kToolbar },
  {
    texts: "account",
    spotlight: { kind: "pill", width: 180, height: 42, across: { right: 12 }, down: { top: 8 } },
    card: { across: { right: 12 }, down: { top: 58 } },
    target: kAccountTarget,
    isCardUnderTarget: true,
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

/** A control's place on the screen, as the page measures it. */
export interface TargetBox {
  left: number;
  top: number;
  width: number;
  height: number;
}

const kRingGap = 6;
const kCardGap = 10;
const kEdge = 12;

/** The ring around a measured control: a pill a little larger than the control all round. */
export function ringAround(box: TargetBox): CSSProperties {
  const height = box.height + kRingGap * 2;
  return { left: box.left - kRingGap, top: box.top - kRingGap, width: box.width + kRingGap * 2, height, borderRadius: height / 2 };
}

/** The card under a ringed control, held to the control's side of the screen and off its edges. */
export function cardUnder(box: TargetBox, screenWidth: number): CSSProperties {
  const top = box.top + box.height + kRingGap + kCardGap;
  const isOnRight = box.left + box.width / 2 > screenWidth / 2;
  return isOnRight
    ? { top, right: Math.max(kEdge, screenWidth - (box.left + box.width) - kRingGap) }
    : { top, left: Math.max(kEdge, box.left - kRingGap) };
}
