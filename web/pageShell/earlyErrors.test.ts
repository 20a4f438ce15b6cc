// The standalone early error reporter of the site, web/public/early-errors.js.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const source = readFileSync(join(import.meta.dirname, "../public/early-errors.js"), "utf8");
const now = 1_700_000_000_000;
const pageUrl = "https://quvo.app/faq";

type Fetch = (url: string, init: RequestInit) => Promise<unknown>;

interface Page {
  window: EventTarget & { requestIdleCallback?: (callback: () => void, options: { timeout: number }) => void };
  fetch: ReturnType<typeof vi.fn<Fetch>>;
  idle: { callback: () => void; timeout: number }[];
}

// Each page gets its own window, so listeners of one test never see another's events.
function loadPage({ hasIdleCallbacks }: { hasIdleCallbacks: boolean }, fetch = vi.fn<Fetch>(() => Promise.resolve({}))): Page {
  const idle: Page["idle"] = [];
  const window: Page["window"] = new EventTarget();
  if (hasIdleCallbacks) window.requestIdleCallback = (callback, options) => idle.push({ callback, timeout: options.timeout });
  new Function("window", "location", "navigator", "fetch", source)(
    window,
    { href: pageUrl },
    { userAgent: "TestAgent/1.0" },
    fetch,
  );
  return { window, fetch, idle };
}

function runIdle(page: Page): void {
  for (const { callback } of page.idle.splice(0)) callback();
}

function postedBatches(page: Page): unknown[] {
  return page.fetch.mock.calls.map(([, init]) => (JSON.parse(String(init.body)) as { batch: unknown }).batch);
}

function rejection(reason: unknown): Event {
  const event = new Event("unhandledrejection");
  Object.defineProperty(event, "reason", { value: reason });
  return event;
}

describe("early error reporter", () => {
  beforeEach(() => {
    vi.useFakeTimers({ now });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("sends everything queued before the flush in one keep-alive request", () => {
    const page = loadPage({ hasIdleCallbacks: true });
    const error = new Error("render failed");
    page.window.dispatchEvent(
      new ErrorEvent("error", { message: "render failed", filename: "https://quvo.app/app.js", lineno: 3, colno: 9, error }),
    );
    page.window.dispatchEvent(rejection(new Error("network down")));
    expect(page.idle.map((entry) => entry.timeout)).toEqual([500, 500, 500]);
    expect(page.fetch).not.toHaveBeenCalled();

    runIdle(page);

    expect(page.fetch).toHaveBeenCalledTimes(1);
    const [url, init] = page.fetch.mock.calls[0] ?? [];
    expect(url).toBe("/api/dev/log");
    expect(init).toMatchObject({ method: "POST", headers: { "Content-Type": "application/json" }, keepalive: true });
    expect(postedBatches(page)).toEqual([
      [
        { level: "info", message: "early-errors.js loaded on TestAgent/1.0", url: pageUrl, timestamp: now },
        {
          level: "error",
          message: "render failed [https://quvo.app/app.js:3]",
          stack: error.stack,
          url: pageUrl,
          timestamp: now,
          context: { type: "onerror", filename: "https://quvo.app/app.js", lineno: 3, colno: 9 },
        },
        {
          level: "error",
          message: "network down",
          stack: expect.stringContaining("network down") as unknown,
          url: pageUrl,
          timestamp: now,
          context: { type: "unhandledrejection" },
        },
      ],
    ]);
  });

  it("flushes after 200 ms where the browser has no idle callbacks, and only what is new", () => {
    const page = loadPage({ hasIdleCallbacks: false });
    vi.advanceTimersByTime(199);
    expect(page.fetch).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(postedBatches(page)).toHaveLength(1);

    page.window.dispatchEvent(rejection("late"));
    vi.advanceTimersByTime(200);
    expect(postedBatches(page)[1]).toEqual([expect.objectContaining({ message: "late" })]);
  });

  it.each([
    ["an error event with neither message nor file", new ErrorEvent("error"), "Script error"],
    ["an error event without a file", new ErrorEvent("error", { message: "boom" }), "boom"],
    ["a rejection with a plain-text reason", rejection("quota exceeded"), "quota exceeded"],
    ["a rejection without a reason", rejection(undefined), "Unhandled promise rejection"],
    ["a rejection with an empty text", rejection(""), "Unhandled promise rejection"],
  ])("words %s", (_, event, message) => {
    const page = loadPage({ hasIdleCallbacks: true });
    runIdle(page);
    page.window.dispatchEvent(event);
    runIdle(page);
    expect(postedBatches(page)[1]).toEqual([expect.objectContaining({ level: "error", message })]);
  });

  it("ignores a failing request and one that throws before sending", async () => {
    const rejecting = loadPage({ hasIdleCallbacks: true }, vi.fn<Fetch>(() => Promise.reject(new Error("offline"))));
    expect(() => runIdle(rejecting)).not.toThrow();
    await expect(rejecting.fetch.mock.results[0]?.value).rejects.toThrow("offline");

    const throwing = loadPage(
      { hasIdleCallbacks: true },
      vi.fn<Fetch>(() => {
        throw new TypeError("fetch is not available");
      }),
    );
    expect(() => runIdle(throwing)).not.toThrow();
  });
});
