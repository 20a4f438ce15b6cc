// The page shell's inline error screen, in a page loaded from web/index.html itself.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { Window } from "happy-dom";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";

const html = readFileSync(join(import.meta.dirname, "../index.html"), "utf8");

// A page of its own (the test environment's window rethrows listener errors instead of reporting them).
const page = new Window({
  url: "https://quvo.app/",
  console: { error: () => undefined, log: () => undefined, warn: () => undefined } as unknown as Console,
  settings: {
    enableJavaScriptEvaluation: true,
    suppressInsecureJavaScriptEnvironmentWarning: true,
    disableJavaScriptFileLoading: true,
    disableCSSFileLoading: true,
  },
});

function shownText(): string {
  const children = Array.from(page.document.body.children);
  expect(children.map((child) => child.tagName)).toEqual(["PRE"]);
  return children[0]?.textContent ?? "";
}

function reject(reason: unknown): void {
  const event = new page.Event("unhandledrejection");
  Object.defineProperty(event, "reason", { value: reason });
  page.dispatchEvent(event);
}

function fail(init: { message: string; filename?: string; lineno?: number; error?: Error }): void {
  page.dispatchEvent(new page.ErrorEvent("error", init));
}

describe("page shell error screen", () => {
  beforeAll(async () => {
    page.document.write(html);
    await page.happyDOM.waitUntilComplete();
  });

  afterAll(async () => {
    await page.happyDOM.close();
  });

  beforeEach(() => {
    page.document.body.innerHTML = '<div id="root"><button type="button">Talk</button></div>';
  });

  it("replaces the running page with the stack when a click handler throws after start-up", () => {
    const error = new Error("handler failed");
    const button = page.document.querySelector("button");
    button?.addEventListener("click", () => {
      throw error;
    });
    button?.click();
    expect(shownText()).toBe(`JS ERROR:\n\n${error.stack}`);
    expect(page.document.getElementById("root")).toBeNull();
  });

  it.each([
    ["a plain-text reason", "quota exceeded", "quota exceeded"],
    ["an error's stack", Object.assign(new Error("x"), { stack: "Error: x\n    at talk.ts:4" }), "Error: x\n    at talk.ts:4"],
    ["a reason without a stack", 42, "42"],
  ])("shows %s under the rejection heading", (_, reason, expected) => {
    reject(reason);
    expect(shownText()).toBe(`UNHANDLED REJECTION:\n\n${expected}`);
  });

  it.each([
    ["no error object", undefined],
    // `throw "text"` reports the text itself as the event's error.
    ["a thrown text, which has no stack", "thrown text" as unknown as Error],
  ])("falls back to message at file:line with %s", (_, error) => {
    fail({ message: "boom", filename: "https://quvo.app/assets/a.js", lineno: 12, error });
    expect(shownText()).toBe("JS ERROR:\n\nboom at https://quvo.app/assets/a.js:12");
  });

  it("shows markup characters literally instead of parsing them", () => {
    reject('<img src="x" onerror="alert(1)"> & <b>bold</b>');
    expect(shownText()).toBe('UNHANDLED REJECTION:\n\n<img src="x" onerror="alert(1)"> & <b>bold</b>');
    expect(page.document.querySelector("img, b")).toBeNull();
  });

  it("stays active: a later failure replaces the earlier screen", () => {
    reject("first");
    fail({ message: "second", filename: "b.js", lineno: 1 });
    expect(shownText()).toBe("JS ERROR:\n\nsecond at b.js:1");
  });
});
