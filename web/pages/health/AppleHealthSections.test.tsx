// The Apple Health sections without numbers: which of the three explanations each kind of host reads.
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { translatorFor } from "../../i18n";
import type { HealthSource } from "../../platform";
import { AppleHealthSections } from "./AppleHealthSections";
import type { HealthSummaryLoad } from "./loadHealthSummary";

const t = translatorFor("en", "health");
const notHere = "Apple Health data is only available on iPhone and Mac.";
const ask = "Ask Quvo to read your Apple Health data to see your stats here.";

afterEach(cleanup);

describe("the Apple Health sections without a summary", () => {
  it.each<[string, HealthSource, HealthSummaryLoad, string]>([
    ["a desktop that has no health data", "desktop", "unavailable", notHere],
    ["a device with no Apple Health", "none", null, notHere],
    ["a desktop not asked yet", "desktop", null, ask],
  ])("tell %s what applies in each section", (_, source, summary, text) => {
    render(<AppleHealthSections source={source} summary={summary} t={t} />);
    expect(screen.getAllByText(text)).toHaveLength(3);
    if (text === notHere) expect(screen.queryByText(ask)).toBeNull();
  });

  it("shows the numbers of a desktop that has them", () => {
    render(<AppleHealthSections source="desktop" summary={{ available: true, steps: { today: 8042 } }} t={t} />);
    expect(screen.getByText("8,042")).toBeTruthy();
    expect(screen.queryByText(notHere)).toBeNull();
  });
});
