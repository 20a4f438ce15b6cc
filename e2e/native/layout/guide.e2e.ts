// The guidance over the pages in the real app against the stand-in: the first-run tour a new person
// meets on the talk screen, the help drawer and its replay, the talk session's keys while the tour
// shows, and a navigation key to a page this build may lack (the sheet itself: header.e2e.ts).
// Screenshots go to QUVO_E2E_SHOTS when set.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { kMockCaptureEnv } from "../../media/fakeMicrophone";
import { expectToHold } from "../drive/holds";
import { launchAppAtStandin, type AppAtStandin } from "../drive/launchApp";
import { shoot as shootPage } from "../drive/screenshots";
import { kTalkLaunch, openTalkScreen, signIn, signInPage } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+18765550177";
const kControl = "\uE009";

/** Marks the first button whose text or title is exactly `text`, for a real click. */
const markButton = `
  const [text] = arguments;
  document.querySelectorAll("[data-e2e]").forEach((element) => element.removeAttribute("data-e2e"));
  const found = [...document.querySelectorAll("button")].find((element) => element.textContent.trim() === text || element.getAttribute("aria-label") === text);
  if (found) found.setAttribute("data-e2e", "target");
  return Boolean(found);`;

describe("the first-run tour, help and shortcuts in the app", () => {
  let talkApp: AppAtStandin;
  let app: AppSession;

  // The spotlight moves with a short transition, which the picture waits out.
  const shoot = (name: string) => shootPage(app, name);
  const clickButton = async (text: string) => {
    await app.waitFor(() => app.execute<boolean>(markButton, text), `a button reading "${text}"`);
    await app.click("[data-e2e=target]");
  };
  const tourTitle = () => app.execute<string | null>('return document.querySelector("[data-testid=walkthrough-card] h2")?.textContent ?? null');
  const waitForTitle = (title: string) => app.waitFor(async () => (await tourTitle()) === title, `the tour's "${title}"`);
  const pillText = () => app.execute<string>('return document.querySelector("[data-testid=voice-pill]")?.textContent ?? ""');
  const hasButton = (title: string) => app.execute<boolean>("return Boolean(document.querySelector(`button[aria-label=\"${arguments[0]}\"]`))", title);

  beforeAll(async () => {
    talkApp = await launchAppAtStandin({ ...kTalkLaunch, env: kMockCaptureEnv });
    app = talkApp.app;
    await app.setWindowSize(1280, 800);
    await signInPage(app, await signIn(talkApp.standin, kPhone), { keepTour: true });
    await openTalkScreen(app);
  }, 120_000);

  afterAll(async () => {
    await talkApp?.stop();
  });

  it("walks a new person from This is Quvo to Go, which stores the seen flag", async () => {
    await waitForTitle("This is Quvo");
    expect(await app.execute<boolean>('return document.querySelector("[name=msg]") === null')).toBe(true);
    await shoot("tour-1-orb");
    const shots = ["tour-2-pill", "tour-3-controls", "tour-4-keys", "tour-5-account"];
    const titles = ["Wake her up", "Your controls", "Keyboard shortcuts", "Your account"];
    for (const [index, title] of titles.entries()) {
      await clickButton("Next");
      await waitForTitle(title);
      await shoot(shots[index]!);
    }
    expect(await app.execute<string | null>('return localStorage.getItem("quvo_walkthrough_seen")')).toBeNull();
    await clickButton("Go");
    await app.waitFor(async () => (await tourTitle()) === null, "the tour to end");
    expect(await app.execute<string | null>('return localStorage.getItem("quvo_walkthrough_seen")')).toBe("1");
  });

  it("opens the help drawer from the toolbar's last button, and its Replay tour shows step 1", async () => {
    expect(await app.execute<string>('return [...document.querySelectorAll("[data-testid=talk-toolbar] button")].at(-1).getAttribute("aria-label")')).toBe("Help");
    await clickButton("Help");
    const drawer = await app.waitFor(
      () => app.execute<string | null>('return document.querySelector("[role=dialog][aria-modal=true]")?.textContent ?? null'),
      "the help drawer",
    );
    expect(drawer).toContain("She hears you");
    expect(drawer).toContain("Replay tour");
    await shoot("help-panel");
    await clickButton("Replay tour");
    await waitForTitle("This is Quvo");
    expect(await app.execute<boolean>('return document.body.textContent.includes("She hears you")')).toBe(false);
    await shoot("tour-replayed");
  });

  it("keeps M and Space from the talk session while the tour shows, its closing Space too", async () => {
    await app.click("[data-testid=voice-pill]");
    await app.waitFor(async () => (await pillText()) === "Listening", "the pill to read Listening", 30_000);
    await waitForTitle("This is Quvo");
    await app.pressKeys("m");
    expect(await hasButton("Mute mic (M)")).toBe(true);
    for (const title of ["Wake her up", "Your controls", "Keyboard shortcuts", "Your account"]) {
      await app.pressKeys(" ");
      await waitForTitle(title);
    }
    // The Space that ends the tour, held: its sheet has gone before the session hears the key.
    await app.holdKey(" ");
    await app.waitFor(async () => (await tourTitle()) === null, "the tour to end");
    await expectToHold(
      async () => !(await app.execute<boolean>('return document.querySelector("[data-testid=talk-screen]").textContent.includes("recording")')),
      "no recording while the key is held",
      300,
    );
    await app.releaseKeys();
    expect(await hasButton("Mute mic (M)")).toBe(true);
    await app.pressKeys("m");
    await app.waitFor(() => hasButton("Unmute mic (M)"), "M to mute once the tour has gone");
    await app.pressKeys("m");
    await app.waitFor(() => hasButton("Mute mic (M)"), "M to unmute");
  });

  it("goes to /explore on Control with E", async () => {
    await app.execute("document.activeElement?.blur()");
    // A page this build may lack sends the desktop app back to the talk screen, so the address the key
    // asked for is read from the history entries the router adds.
    await app.execute(`
      window.__pushed = [];
      const push = history.pushState.bind(history);
      history.pushState = (state, unused, url) => { window.__pushed.push(String(url)); return push(state, unused, url); };`);
    await app.pressKeys(kControl, "e");
    await app.waitFor(() => app.execute<boolean>('return window.__pushed.some((url) => new URL(url, location.href).pathname === "/explore")'), "/explore");
    await shoot("after-ctrl-e");
  });
});
