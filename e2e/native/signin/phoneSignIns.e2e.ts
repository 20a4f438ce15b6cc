// Phone sign-ins of new people in the real app, each in a fresh home as a first run is: every one
// reaches the talk screen (under the new account's first-run wizard) and no error screen replaces the
// page. And a render failure React gets past by rendering again is logged while the page stays.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { lastCode } from "../../signin/standinMessages";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { clickByText, fill, pageText, visit } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kSignIns = 5;

// The words on screen as a person sees them (the page shell's own script text is not shown).
const shownText = (app: AppSession) => app.execute<string>("return document.body.innerText");
const hasErrorScreen = async (app: AppSession) =>
  /Something went wrong|JS ERROR|UNHANDLED REJECTION/.test(await shownText(app)) ||
  (await app.execute<boolean>("return !document.getElementById('root')?.isConnected"));

async function signInByPhone(app: AppSession, standin: StandinServer, national: string): Promise<void> {
  await app.execute("location.assign('/signin'); return true;");
  await app.waitFor(async () => (await pageText(app)).includes("Welcome back."), "the sign-in page");
  await app.waitFor(() => fill(app, "input[inputmode=tel]", national), "the number field");
  await app.waitFor(() => clickByText(app, "button", "Continue"), "Continue");
  await app.waitFor(async () => (await pageText(app)).includes("Enter your code."), "the code step");
  await fill(app, "input[inputmode=numeric]", await lastCode(standin, `+1${national}`));
  await app.waitFor(() => clickByText(app, "button", "Sign in"), "Sign in");
  await app.waitFor(
    () => app.execute<boolean>("return document.readyState === 'complete' && location.pathname === '/talk'"),
    "the talk screen",
    20_000,
  );
}

describe("sign-ins and render failures, in the app", () => {
  let standin: StandinServer;

  beforeAll(async () => {
    standin = await startTestStandin();
  }, 60_000);

  afterAll(async () => {
    await standin?.close();
  });

  it(`signs ${kSignIns} new people in one after another with no error screen`, async () => {
    for (let round = 0; round < kSignIns; round += 1) {
      const app = await launchApp({ standin });
      try {
        await signInByPhone(app, standin, `555014${String(1000 + round)}`);
        await app.waitFor(async () => (await shownText(app)).includes("Welcome to Quvo"), "the first-run wizard", 20_000);
        await expectToHold(async () => !(await hasErrorScreen(app)), `sign-in ${round + 1} without an error screen`, 3_000);
        await shoot(app, `phone-sign-in-${round + 1}`);
      } finally {
        await app.stop();
      }
    }
  }, 300_000);

  it("logs a render failure React recovers from and keeps the page", async () => {
    const app = await launchApp({ standin, testHooks: true });
    try {
      await app.execute(
        `window.__warned = [];
         const warn = console.warn.bind(console);
         console.warn = (...words) => { window.__warned.push(words.map(String).join(" ")); warn(...words); };
         return true;`,
      );
      await visit(app, "/__test/recovered-render", "Show the part that fails once");
      expect(await clickByText(app, "button", "Show the part that fails once")).toBe(true);
      await app.waitFor(async () => (await pageText(app)).includes("Rendered again after a failed first render."), "the part rendered again");
      await expectToHold(async () => !(await hasErrorScreen(app)), "the page after the recovered failure", 2_000);
      const warned = await app.execute<string[]>("return window.__warned");
      expect(warned).toEqual(
        expect.arrayContaining([expect.stringMatching(/^\[quvo\] a render React recovered from.* failed: the test page's first render fails$/)]),
      );
      await shoot(app, "recovered-render-page");
    } finally {
      await app.stop();
    }
  }, 120_000);

  it("over a page that stopped, says what happened in words and brings the app back on Reload", async () => {
    const app = await launchApp({ standin, testHooks: true });
    try {
      await app.waitFor(async () => (await pageText(app)).includes("Tap to talk"), "the talk screen");
      // As React leaves it after a failure past every boundary: the tree gone, the error reported.
      await app.execute(
        `document.getElementById("root").replaceChildren();
         window.reportError(new Error("the page's tree could not be rendered"));
         return true;`,
      );
      const screen = await app.waitFor(
        () => app.execute<string | null>("return document.querySelector('[role=alert]')?.innerText ?? null"),
        "the last-resort screen",
      );
      expect(screen).toContain("Something went wrong");
      expect(screen).toContain("the page's tree could not be rendered");
      await shoot(app, "last-resort-screen");
      expect(await clickByText(app, "button", "Reload")).toBe(true);
      await app.waitFor(async () => (await pageText(app)).includes("Tap to talk"), "the app again after Reload", 20_000);
      expect(await app.execute<boolean>("return document.querySelector('[role=alert]') === null")).toBe(true);
    } finally {
      await app.stop();
    }
  }, 120_000);
});
