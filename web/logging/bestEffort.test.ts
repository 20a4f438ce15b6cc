import { afterEach, describe, expect, it } from "vitest";
import { bestEffort, reportDropped, reportDroppedFailuresTo, type DroppedFailureSink } from "./bestEffort";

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

  it("settles a chain to undefined after reporting, so an awaited step never throws", async () => {
    const reports: string[] = [];
    restore = reportDroppedFailuresTo((what) => reports.push(what));
    await expect(Promise.reject(new Error("gone")).catch(reportDropped("closing the update"))).resolves.toBeUndefined();
    await expect(Promise.resolve(7).catch(reportDropped("unused"))).resolves.toBe(7);
    expect(reports).toEqual(["closing the update"]);
  });
});
