import { afterEach, describe, expect, it, vi } from "vitest";
import { bestEffort, reportDropped, reportDroppedFailuresTo, reportFailure, type DroppedFailureSink } from "./bestEffort";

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

  it("settles a failed read to the caller's fallback after reporting, and leaves a read that worked alone", async () => {
    const reports: string[] = [];
    restore = reportDroppedFailuresTo((what, error) => reports.push(`${what}: ${String(error)}`));
    await expect(Promise.reject(new Error("locked")).catch(reportDropped("reading turns", []))).resolves.toEqual([]);
    await expect(Promise.resolve(["kept"]).catch(reportDropped("reading turns", []))).resolves.toEqual(["kept"]);
    await expect(Promise.reject(new Error("gone")).then(() => 1, reportDropped("reading the count", 0))).resolves.toBe(0);
    reportFailure("parsing the cache", "not JSON");
    expect(reports).toEqual(["reading turns: Error: locked", "reading the count: Error: gone", "parsing the cache: not JSON"]);
  });

  it("writes a failure the console can read, also one JSON cannot write", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const cyclic: Record<string, unknown> = {};
    cyclic.self = cyclic;
    reportFailure("saving the shape", { code: 7 });
    reportFailure("saving the graph", cyclic);
    expect(warn.mock.calls.map(([line]) => line)).toEqual([
      '[quvo] saving the shape failed: {"code":7}',
      "[quvo] saving the graph failed: [object Object]",
    ]);
    warn.mockRestore();
  });
});
