// The page shell's last-resort screen, in a page loaded from web/index.html itself: a page the app still
// shows is left alone, and over a page that stopped the screen says what happened and offers a reload.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { Window } from "happy-dom";
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { translatorFor } from "../i18n";

const html = readFileSync(join(import.meta.dirname, "../index.html"), "utf8");

const logged: string[] = [];

// A page of its own (the test environment's window rethrows listener errors instead of reporting them).
const page = new Window({
  url: "https://quvo.app/",
  // Only the screen's own lines: the page also reports a listener's error by itself.
  console: { error: (line: unknown) => typeof line === "string" && line.startsWith("[quvo]") && logged.push(line), log: () => undefined, warn: () => undefined } as unknown as Console,
  settings: {
    enableJavaScriptEvaluation: true,
    suppressInsecureJavaScriptEnvironmentWarning: true,
    disableJavaScriptFileLoading: true,
    disableCSSFileLoading: true,
  },
});

const kStopped = "Something went wrongQuvo stopped because of an error it could not get past.";

function shown(): { text: string; button: string | null } {
  const children = Array.from(page.document.body.children);
  expect(children.map((child) => child.getAttribute("role"))).toEqual(["alert"]);
  return { text: children[0]?.textContent ?? "", button: page.document.querySelector("button")?.textContent ?? null };
}

function reject(reason: unknown): void {
  const event = new page.Event("unhandledrejection");
  Object.defineProperty(event, "reason", { value: reason });
  page.dispatchEvent(event);
}

function fail(init: { message: string; filename?: string; lineno?: number; error?: Error }): void {
  page.dispatchEvent(new page.ErrorEvent("error", init));
}

// What the app shows in its root: a running page, or nothing (its start failed, or React took it down).
function appShows(content: "a running page" | "nothing"): void {
  page.document.body.innerHTML =
    content === "nothing" ? '<div id="root"></div>' : '<div id="root"><button type="button">Talk</button></div>';
}

describe("page shell last-resort screen", () => {
  beforeAll(async () => {
    page.document.write(html);
    await page.happyDOM.waitUntilComplete();
  });

  afterAll(async () => {
    await page.happyDOM.close();
  });

  beforeEach(() => {
    logged.length = 0;
    delete (page as unknown as { __QUVO_LAST_RESORT_TEXTS__?: unknown }).__QUVO_LAST_RESORT_TEXTS__;
  });

  it("logs a click handler's error while the app shows, and leaves the page running", () => {
    appShows("a running page");
    const error = new Error("handler failed");
    const button = page.document.querySelector("button");
    button?.addEventListener("click", () => {
      throw error;
    });
    button?.click();
    reject(new Error("late failure"));
    expect(page.document.getElementById("root")?.textContent).toBe("Talk");
    expect(logged.map((line) => line.split("\n")[0])).toEqual([
      "[quvo] uncaught error: handler failed",
      "[quvo] unhandled rejection: late failure",
    ]);
    expect(logged[0]).toContain(error.stack ?? "");
  });

  it.each([
    ["a plain-text reason", "quota exceeded", "quota exceeded"],
    ["an error's message, not its stack", Object.assign(new Error("x"), { stack: "Error: x\n    at talk.ts:4" }), "x"],
    ["a reason that is no text", 42, "42"],
    ["a reason without any words", new Error(""), "No reason was given."],
  ])("over a stopped page, says in words what happened for %s and offers a reload", (_, reason, words) => {
    appShows("nothing");
    reject(reason);
    expect(shown()).toEqual({ text: `${kStopped}${words}Reload`, button: "Reload" });
  });

  it.each([
    ["no error object", undefined],
    // `throw "text"` reports the text itself as the event's error.
    ["a thrown text", "boom" as unknown as Error],
  ])("falls back to the event's message with %s", (_, error) => {
    appShows("nothing");
    fail({ message: "boom", filename: "https://quvo.app/assets/a.js", lineno: 12, error });
    expect(shown().text).toBe(`${kStopped}boomReload`);
  });

  it("shows markup characters literally instead of parsing them", () => {
    appShows("nothing");
    reject('<img src="x" onerror="alert(1)"> & <b>bold</b>');
    expect(shown().text).toBe(`${kStopped}<img src="x" onerror="alert(1)"> & <b>bold</b>Reload`);
    expect(page.document.querySelector("img, b")).toBeNull();
  });

  it("stays active: a later failure replaces the earlier screen", () => {
    appShows("nothing");
    reject("first");
    fail({ message: "second", filename: "b.js", lineno: 1 });
    expect(shown().text).toBe(`${kStopped}secondReload`);
  });

  it("speaks the app's language once the app handed its words over", () => {
    const t = translatorFor("de", "appError");
    Object.assign(page, {
      __QUVO_LAST_RESORT_TEXTS__: {
        title: t("title"),
        description: t("lastResort.description"),
        unknown: t("lastResort.unknown"),
        reload: t("lastResort.reload"),
      },
    });
    appShows("nothing");
    reject(new Error("kaputt"));
    expect(shown()).toEqual({
      text: "Etwas ist schiefgelaufenQuvo wurde wegen eines Fehlers angehalten, über den es nicht hinwegkam.kaputtNeu laden",
      button: "Neu laden",
    });
  });
});
