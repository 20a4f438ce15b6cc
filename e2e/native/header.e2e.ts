// The header in the real app against the stand-in: the voice pill driving a session, the menu with its
// groups and the region from the phone sign-in, the shortcut sheet and its navigation keys, and signing
// out. Screenshots go to QUVO_E2E_SHOTS when it is set.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { defaultOptions } from "../../standins/server/options";
import { startStandin, type StandinServer } from "../../standins/server/server";
import { kMockCaptureEnv } from "../media/fakeMicrophone";
import { signInAtStandin, storeSignIn } from "./appSignIn";
import { AppSession } from "./webDriver";

const kPhone = "+18765550123";
const shots = process.env.QUVO_E2E_SHOTS;
const kControl = "\uE009";
const kEscape = "\uE00C";

/** Marks the first button or link of the header whose text is exactly `text`, for a real click. */
const markInHeader = `
  const [text] = arguments;
  document.querySelectorAll("[data-e2e]").forEach((element) => element.removeAttribute("data-e2e"));
  const found = [...document.querySelectorAll("[data-testid=header-bar] button, [data-testid=header-bar] a")]
    .find((element) => element.textContent.trim() === text);
  if (found) found.setAttribute("data-e2e", "target");
  return Boolean(found);`;

describe("the header in the app", () => {
  let standin: StandinServer;
  let app: AppSession;

  const shoot = async (name: string) => {
    const png = await app.screenshot();
    if (shots) {
      mkdirSync(shots, { recursive: true });
      writeFileSync(path.join(shots, `${name}.png`), png);
    }
  };
  const clickInHeader = async (text: string) => {
    await app.waitFor(() => app.execute<boolean>(markInHeader, text), `a header control reading "${text}"`);
    await app.click("[data-e2e=target]");
  };
  const pillText = () => app.execute<string>('return document.querySelector("[data-testid=voice-pill]")?.textContent ?? ""');
  const pathname = () => app.execute<string>("return location.pathname");

  beforeAll(async () => {
    standin = await startStandin({ ...defaultOptions(), streamDelayMs: 5 }, { log: () => {} });
    app = await AppSession.start({
      env: { QUVO_API_BASE: standin.url, QUVO_API_BASE_2: `${standin.url}/second`, QUVO_TEST_PAGES: "1", ...kMockCaptureEnv },
    });
    await app.setWindowSize(1280, 800);
    await app.waitFor(() => app.execute<boolean>("return Boolean(window.__QUVO_TEST__?.memory)"), "the store test hook");
    await storeSignIn(app, await signInAtStandin(standin, kPhone, "JM"));
    await app.navigate(new URL("/talk", await app.url()).href);
    await app.waitFor(
      () => app.execute<boolean>('const s = document.querySelector("[data-testid=talk-screen]"); return Boolean(s && !s.hidden)'),
      "the talk screen",
    );
  }, 120_000);

  afterAll(async () => {
    await app?.stop();
    await standin?.close();
  });

  it("sits above the talk screen's controls, with the bar as the window's drag region", async () => {
    await new Promise((resolve) => setTimeout(resolve, 1_000));
    await shoot("header-talk-1280x800");
    const layout = await app.execute<{ headerBottom: number; toolbarTop: number; isDragRegion: boolean }>(`
      const row = document.querySelector("[data-testid=header-row]").getBoundingClientRect();
      const toolbar = document.querySelector("[data-testid=talk-toolbar]").getBoundingClientRect();
      return { headerBottom: row.bottom, toolbarTop: toolbar.top,
               isDragRegion: document.querySelector("[data-testid=header-row]").hasAttribute("data-drag-region") };`);
    expect(layout.headerBottom).toBeLessThan(120);
    expect(layout.toolbarTop).toBeGreaterThan(layout.headerBottom);
    expect(layout.isDragRegion).toBe(true);
  });

  it("goes Tap to talk, Listening, Tap to continue as the pill drives the session", async () => {
    expect(await pillText()).toBe("Tap to talk");
    await app.click("[data-testid=voice-pill]");
    await app.waitFor(async () => (await pillText()) === "Listening", "the pill to read Listening", 30_000);
    await shoot("header-listening");
    await app.click("[data-testid=voice-pill]");
    await app.waitFor(async () => (await pillText()) === "Tap to continue", "the pill to read Tap to continue", 30_000);
  });

  it("opens the menu with its groups and the country of the phone sign-in", async () => {
    await clickInHeader("Menu");
    const own = await app.waitFor(
      () => app.execute<string | null>('return document.querySelector("[data-testid=menu-dropdown] a[href=\\"/c/jm\\"]")?.textContent ?? null'),
      "the user's own country",
    );
    expect(own).toContain("Jamaica");
    const labels = await app.execute<string[]>(
      'return [...document.querySelectorAll("[data-testid=menu-dropdown] a")].map((link) => link.textContent.trim())',
    );
    expect(labels).toEqual(expect.arrayContaining(["Talk", "Brief", "Documents", "Explore", "Profile", "Wallet", "Integrations"]));
    await shoot("header-menu");
    await clickInHeader("Account");
    await app.waitFor(async () => (await pathname()) === "/account", "the account page");
  });

  it("shows the shortcut sheet on ? and follows Control with a listed letter to its page", async () => {
    await app.execute("document.activeElement?.blur()");
    await app.pressKeys("?");
    const sheet = await app.waitFor(
      () => app.execute<string | null>('return document.querySelector("[role=dialog][aria-label=\\"Keyboard shortcuts\\"]")?.textContent ?? null'),
      "the shortcut sheet",
    );
    expect(sheet).toContain("Keyboard Shortcuts");
    expect(sheet).toContain("Ctrl+T");
    await shoot("header-shortcuts");
    await app.pressKeys(kEscape);
    await app.waitFor(async () => !(await app.execute<boolean>('return Boolean(document.querySelector("[role=dialog]"))')), "the sheet to close");
    // The desktop app sends an address without a page of this build to the talk screen, so the keys
    // are followed to pages it has.
    await app.pressKeys(kControl, "d");
    await app.waitFor(async () => (await pathname()) === "/documents", "the documents page");
    await app.pressKeys(kControl, "p");
    await app.waitFor(async () => (await pathname()) === "/profile", "the profile page");
  });

  it("signs out onto the sign-in page without tokens", async () => {
    await clickInHeader("Menu");
    await app.waitFor(() => app.execute<boolean>(markInHeader, "Sign out"), "Sign out");
    await app.click("[data-e2e=target]");
    await app.waitFor(async () => (await pathname()) === "/signin", "the sign-in page", 30_000);
    expect(await app.execute<(string | null)[]>('return [localStorage.getItem("quvo_token"), localStorage.getItem("quvo_refresh_token")]')).toEqual([null, null]);
    await shoot("header-signed-out");
  });
});
