// A streaming text drawn once a frame: the newest of a frame's values, once, and at once when flushed.
import { describe, expect, it } from "vitest";
import { LatestPerFrame } from "./latestPerFrame";

function framed() {
  const frames: (() => void)[] = [];
  const delivered: string[] = [];
  const latest = new LatestPerFrame<string>((value) => delivered.push(value), (run) => void frames.push(run));
  const drawFrame = () => frames.splice(0).forEach((run) => run());
  return { latest, delivered, drawFrame, frames };
}

describe("the newest value per frame", () => {
  it("hands on only the newest of a frame's many values, once in that frame", () => {
    const { latest, delivered, drawFrame, frames } = framed();
    for (let piece = 1; piece <= 500; piece += 1) latest.push("x".repeat(piece));
    expect(frames).toHaveLength(1);
    expect(delivered).toEqual([]);
    drawFrame();
    expect(delivered).toEqual(["x".repeat(500)]);
    latest.push("next");
    drawFrame();
    expect(delivered).toEqual(["x".repeat(500), "next"]);
  });

  it("hands on what waits at a flush, and the frame after it hands on nothing twice", () => {
    const { latest, delivered, drawFrame } = framed();
    latest.push("the reply so far");
    latest.flush();
    expect(delivered).toEqual(["the reply so far"]);
    drawFrame();
    latest.flush();
    expect(delivered).toEqual(["the reply so far"]);
  });
});
