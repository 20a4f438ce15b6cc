// Where the tour's spotlights and cards sit: one horizontal and one vertical rule each, the insets
// added to distances from the top or the bottom.
import { describe, expect, it } from "vitest";
import { cardUnder, placement, ringAround, spotlightBox, type Across, type Down } from "./walkthroughSteps";

describe("the tour's geometry", () => {
  it.each<readonly [Across, Down, Record<string, unknown>]>([
    [{ centred: true }, { top: 8 }, { left: "50%", top: "calc(env(safe-area-inset-top, 0px) + 8px)", transform: "translateX(-50%)" }],
    [{ right: 12 }, { top: 58 }, { right: 12, top: "calc(env(safe-area-inset-top, 0px) + 58px)" }],
    [{ left: 20 }, { bottom: 10 }, { left: 20, bottom: "calc(env(safe-area-inset-bottom, 0px) + 10px)" }],
    [{ centred: true }, { belowMiddle: 158 }, { left: "50%", top: "calc(50% + 158px)", transform: "translateX(-50%)" }],
    [{ centred: true }, { middle: true }, { left: "50%", top: "50%", transform: "translateX(-50%) translateY(-50%)" }],
  ])("%j with %j", (across, down, style) => {
    expect(placement(across, down)).toEqual(style);
  });

  it("rounds a pill by half its height unless told, and a circle fully around the screen's centre", () => {
    const pill = { kind: "pill", width: 300, height: 46, across: { centred: true }, down: { bottom: 10 } } as const;
    expect(spotlightBox(pill)).toMatchObject({ width: 300, height: 46, borderRadius: 23 });
    expect(spotlightBox({ ...pill, cornerRadius: 8 })).toMatchObject({ borderRadius: 8 });
    expect(spotlightBox({ kind: "circle", radius: 140 })).toMatchObject({
      width: 280,
      height: 280,
      borderRadius: "50%",
      left: "50%",
      top: "50%",
      transform: "translateX(-50%) translateY(-50%)",
    });
  });

  it("rings a measured control with a gap all round, as a pill", () => {
    expect(ringAround({ left: 1100, top: 24, width: 96, height: 34 })).toEqual({ left: 1094, top: 18, width: 108, height: 46, borderRadius: 23 });
  });

  it.each([
    ["on the right, as the menu sits left to right", { left: 1100, top: 24, width: 96, height: 34 }, { top: 74, right: 78 }],
    ["on the left, as it sits right to left", { left: 24, top: 24, width: 96, height: 34 }, { top: 74, left: 18 }],
    ["off the edge it touches", { left: 2, top: 24, width: 96, height: 34 }, { top: 74, left: 12 }],
  ])("puts the card under a control %s", (_, box, style) => {
    expect(cardUnder(box, 1280)).toEqual(style);
  });
});
