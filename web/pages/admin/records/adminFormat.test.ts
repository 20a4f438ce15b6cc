// The dashboards' figures: times ago, session lengths, trends (an absent figure shows nothing) and
// bars held within 100 %.
import { describe, expect, it } from "vitest";
import { kUnreadableDate, translatorFor } from "../../../i18n";
import { barPercent, relativeTime, spanText, trendMark, trendText } from "./adminFormat";

const t = translatorFor("en", "adminShared");
const at = (seconds: number) => new Date(Date.UTC(2026, 0, 1) + seconds * 1000).toISOString();

describe("spanText", () => {
  it.each([
    [0, "0s"],
    [59, "59s"],
    [60, "1m"],
    [3599, "59m"],
    [3600, "1h 0m"],
    [3700, "1h 1m"],
    [90_061, "25h 1m"],
  ])("%i seconds read %s", (seconds, text) => {
    expect(spanText(at(0), at(seconds), t)).toBe(text);
  });
});

describe("relativeTime", () => {
  it.each([
    [59, "59s ago"],
    [60, "1m ago"],
    [3599, "59m ago"],
    [86_399, "23h ago"],
    [86_400 * 3 + 5, "3d ago"],
  ])("%i seconds back read %s", (seconds, text) => {
    expect(relativeTime(at(0), Date.parse(at(seconds)), t)).toBe(text);
  });

  it.each(["", "never", "2026-13-01T00:00:00Z"])("reads %j, which is no time, as the one unreadable-date mark", (time) => {
    expect(relativeTime(time, Date.parse(at(60)), t)).toBe(kUnreadableDate);
  });
});

describe("trendMark", () => {
  it.each([
    [5, 0, "new"],
    [5, 10, "50% down"],
    [10, 10, "flat"],
    [0, 0, "--"],
    [15, 10, "+50%"],
    [4.1, 3.6, "+14%"],
  ])("%s against %s shows %s", (current, previous, text) => {
    const trend = trendMark(current, previous);
    expect(trend && trendText(trend, t)).toBe(text);
  });

  it("shows nothing when either figure is absent", () => {
    expect(trendMark(5, undefined)).toBeNull();
    expect(trendMark(undefined, 10)).toBeNull();
    expect(trendMark(undefined, 0)).toBeNull();
  });
});

describe("barPercent", () => {
  it.each([
    [50, 200, 25],
    [1, 3, 33],
    [7, 0, 0],
    // A later row larger than the first one it is scaled to.
    [300, 100, 100],
    [-5, 100, 0],
  ])("%s of %s is %s %", (value, reference, percent) => {
    expect(barPercent(value, reference)).toBe(percent);
  });
});
