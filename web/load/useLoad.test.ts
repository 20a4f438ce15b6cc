// The page-loading hook: which answer counts, what a failure and a reload read as.
import { act, renderHook, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { reportDroppedFailuresTo, type DroppedFailureSink } from "../logging";
import { loadedOr, useLoad, type Fetcher } from "./useLoad";

interface Pending<T> {
  signal: AbortSignal;
  resolve: (value: T) => void;
  reject: (error: unknown) => void;
}

/** A fetcher whose answers the test gives by hand, one per request, in any order. */
function manualFetcher<T>() {
  const requests: Pending<T>[] = [];
  const fetcher: Fetcher<T> = (signal) =>
    new Promise<T>((resolve, reject) => {
      requests.push({ signal, resolve, reject });
    });
  const at = (index: number): Pending<T> => {
    const request = requests[index];
    if (request === undefined) throw new Error(`no request ${index} was made`);
    return request;
  };
  return { fetcher, requests, at };
}

async function settle(step: () => void): Promise<void> {
  await act(async () => {
    step();
    await Promise.resolve();
  });
}

describe("useLoad", () => {
  it("reads as loading, then the value", async () => {
    const { fetcher, at } = manualFetcher<string[]>();
    const { result } = renderHook(() => useLoad(fetcher, []));
    expect(result.current.load).toEqual({ kind: "loading" });
    await settle(() => at(0).resolve(["a"]));
    expect(result.current.load).toEqual({ kind: "ready", value: ["a"] });
  });

  it.each([
    ["an Error", new Error("server said no"), "server said no"],
    ["a plain string", "refused", "refused"],
  ])("keeps the reason of a failure given as %s, apart from an empty value", async (_case, thrown, reason) => {
    const { fetcher, at } = manualFetcher<string[]>();
    const { result } = renderHook(() => useLoad(fetcher, []));
    await settle(() => at(0).reject(thrown));
    expect(result.current.load).toEqual({ kind: "failed", error: reason });
  });

  it("drops the late answer for earlier inputs and aborts its request", async () => {
    const { fetcher, requests, at } = manualFetcher<string>();
    const { result, rerender } = renderHook(({ id }) => useLoad(fetcher, [id]), { initialProps: { id: "first" } });
    rerender({ id: "second" });
    expect(requests).toHaveLength(2);
    expect(at(0).signal.aborted).toBe(true);
    expect(at(1).signal.aborted).toBe(false);
    await settle(() => at(1).resolve("second's"));
    await settle(() => at(0).resolve("first's"));
    expect(result.current.load).toEqual({ kind: "ready", value: "second's" });
  });

  it("drops a late failure for earlier inputs", async () => {
    const { fetcher, at } = manualFetcher<string>();
    const { result, rerender } = renderHook(({ id }) => useLoad(fetcher, [id]), { initialProps: { id: "first" } });
    rerender({ id: "second" });
    await settle(() => at(0).reject(new Error("late")));
    expect(result.current.load).toEqual({ kind: "loading" });
  });

  it("reads as loading again when the inputs change after a value was shown", async () => {
    const { fetcher, at } = manualFetcher<string>();
    const { result, rerender } = renderHook(({ id }) => useLoad(fetcher, [id]), { initialProps: { id: "first" } });
    await settle(() => at(0).resolve("first's"));
    rerender({ id: "second" });
    expect(result.current.load).toEqual({ kind: "loading" });
  });

  it("aborts the request in flight on unmount", () => {
    const { fetcher, at } = manualFetcher<string>();
    const { unmount } = renderHook(() => useLoad(fetcher, []));
    unmount();
    expect(at(0).signal.aborted).toBe(true);
  });

  it("asks nothing while the fetcher is null, and asks once it is given", async () => {
    const { fetcher, requests, at } = manualFetcher<string>();
    const { result, rerender } = renderHook(({ on }) => useLoad(on ? fetcher : null, [on]), { initialProps: { on: false } });
    expect(requests).toHaveLength(0);
    expect(result.current.load).toEqual({ kind: "loading" });
    rerender({ on: true });
    await settle(() => at(0).resolve("now"));
    expect(result.current.load).toEqual({ kind: "ready", value: "now" });
  });

  it("reloads after a failure through loading to the fresh value", async () => {
    const { fetcher, at } = manualFetcher<string>();
    const { result } = renderHook(() => useLoad(fetcher, []));
    await settle(() => at(0).reject(new Error("down")));
    act(() => result.current.reload());
    expect(result.current.load).toEqual({ kind: "loading" });
    await settle(() => at(1).resolve("back"));
    expect(result.current.load).toEqual({ kind: "ready", value: "back" });
  });

  it("keeps the shown value during a reload and drops the answer the reload replaced", async () => {
    const { fetcher, at } = manualFetcher<number>();
    const { result } = renderHook(() => useLoad(fetcher, []));
    await settle(() => at(0).resolve(1));
    act(() => result.current.reload());
    expect(result.current.load).toEqual({ kind: "ready", value: 1 });
    act(() => result.current.reload());
    expect(at(1).signal.aborted).toBe(true);
    await settle(() => at(2).resolve(3));
    await settle(() => at(1).resolve(2));
    expect(result.current.load).toEqual({ kind: "ready", value: 3 });
  });

  it("changes a shown value in place and ignores a change before the value arrives", async () => {
    const { fetcher, at } = manualFetcher<string[]>();
    const { result } = renderHook(() => useLoad(fetcher, []));
    act(() => result.current.update((rows) => [...rows, "early"]));
    expect(result.current.load).toEqual({ kind: "loading" });
    await settle(() => at(0).resolve(["a"]));
    act(() => result.current.update((rows) => ["new", ...rows]));
    expect(result.current.load).toEqual({ kind: "ready", value: ["new", "a"] });
  });

  it("uses the fetcher of the render that asked", async () => {
    const { result, rerender } = renderHook(({ id }) => useLoad(() => Promise.resolve(`value of ${id}`), [id]), {
      initialProps: { id: "a" },
    });
    await waitFor(() => expect(result.current.load).toEqual({ kind: "ready", value: "value of a" }));
    rerender({ id: "b" });
    await waitFor(() => expect(result.current.load).toEqual({ kind: "ready", value: "value of b" }));
  });

  it("shows a value made another way over a failure, and drops the answer it replaced", async () => {
    const { fetcher, at } = manualFetcher<string>();
    const { result } = renderHook(() => useLoad(fetcher, []));
    await settle(() => at(0).reject(new Error("down")));
    act(() => result.current.show("made"));
    expect(result.current.load).toEqual({ kind: "ready", value: "made" });
    act(() => result.current.reload());
    act(() => result.current.show("made again"));
    expect(at(1).signal.aborted).toBe(true);
    await settle(() => at(1).resolve("stale"));
    expect(result.current.load).toEqual({ kind: "ready", value: "made again" });
  });

  it("reports a failure it was asked to report, and never a late one", async () => {
    const reports: [string, unknown][] = [];
    const previous: DroppedFailureSink = reportDroppedFailuresTo((what, error) => reports.push([what, error]));
    try {
      const { fetcher, at } = manualFetcher<string>();
      const { rerender } = renderHook(({ id }) => useLoad(fetcher, [id], "reading the journal"), { initialProps: { id: "a" } });
      rerender({ id: "b" });
      const failure = new Error("disk");
      await settle(() => at(0).reject(new Error("late")));
      await settle(() => at(1).reject(failure));
      expect(reports).toEqual([["reading the journal", failure]]);
    } finally {
      reportDroppedFailuresTo(previous);
    }
  });

  it("reports nothing for a failure the page shows", async () => {
    const reports: string[] = [];
    const previous = reportDroppedFailuresTo((what) => reports.push(what));
    try {
      const { fetcher, at } = manualFetcher<string>();
      renderHook(() => useLoad(fetcher, []));
      await settle(() => at(0).reject(new Error("down")));
      expect(reports).toEqual([]);
    } finally {
      reportDroppedFailuresTo(previous);
    }
  });
});

describe("loadedOr", () => {
  it.each([
    ["loading", { kind: "loading" } as const, "fallback"],
    ["failed", { kind: "failed", error: "down" } as const, "fallback"],
    ["ready", { kind: "ready", value: "value" } as const, "value"],
  ])("gives the fallback unless ready (%s)", (_case, load, expected) => {
    expect(loadedOr<string>(load, "fallback")).toBe(expected);
  });
});
