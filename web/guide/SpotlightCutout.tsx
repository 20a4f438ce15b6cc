// The tour's light: a click-through hole in a dim veil, the veil being the shape's own wide shadow.
import type { CSSProperties } from "react";
import { spotlightBox, type Spotlight } from "./walkthroughSteps";

/** `ring`, the box around the measured control, stands in for the step's fixed shape. */
export function SpotlightCutout({ spotlight, ring }: { spotlight: Spotlight; ring?: CSSProperties }) {
  const borderAlpha = spotlight.kind === "circle" ? 0.12 : 0.1;
  return (
    <div
      aria-hidden="true"
      data-testid="walkthrough-spotlight"
      className="pointer-events-none fixed z-[49] transition-all duration-300 ease-out"
      style={{
        ...(ring ?? spotlightBox(spotlight)),
        boxShadow: "0 0 0 100vmax rgba(0, 0, 0, 0.45)",
        border: `1px solid rgba(255, 255, 255, ${borderAlpha})`,
      }}
    />
  );
}
