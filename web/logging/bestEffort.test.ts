import { afterEach, describe, expect, it } from "vitest";
import { bestEffort, reportDroppedFailuresTo, type DroppedFailureSink } from "./bestEffort";

describe("bestEffort", () => {
  let restore: DroppedFailureSink | null = null;
  afterEach(() => {
    if (restore) reportDroppedFailuresTo(restore);
    restore = null;
  });

  it("reports a rejection with what was being done and lets a success pass silently", async () => {
    const reports: string[] = [];
    restore = reportDroppedFailuresTo((what, error) => reports.push(`${what}: ${(error as Error).message}`));
    bestEffort(Promise.reject(new Error("disk full")), "saving the shape cache");
    bestEffort(Promise.resolve(1), "sending a usage event");
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(reports).toEqual(["saving the shape cache: disk full"]);
  });
});
