// The brief offers the levers and values the server's brief takes, in its order: the stand-in's
// catalogue is the server's word here, and a value only one side knows is refused or never offered.
import { describe, expect, it } from "vitest";
import { kCreativeLevers, kRotatedLevers } from "../../../standins/server/adStudio/levers";
import { creativeLevers, rotatedLevers } from "./levers";

describe("the lever catalogue", () => {
  it.each([
    ["creative", creativeLevers, kCreativeLevers],
    ["rotated", rotatedLevers, kRotatedLevers],
  ])("of the %s levers is the stand-in's, lever by lever and value by value", (_kind, page, server) => {
    expect(Object.entries(page)).toEqual(Object.entries(server));
  });
});
