// The header in the real app against the stand-in: the voice pill driving a session, the menu with its
// groups and the region from the phone sign-in, the shortcut sheet and its navigation keys, and signing
// out. Screenshots go to QUVO_E2E_SHOTS when it is set.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { visibleAppWindows, xdotool } from "../drive/desktopWindows";
import { expectToHold } from "../drive/holds";
import type { AppAtStandin } from "../drive/launchApp";
import { shoot as shootPage } from "../drive/screenshots";
import { launchSignedInTalkApp } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+18765550123";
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
  let talkApp: AppAtStandin;
  let app: AppSession;

  const shoot = (name: string) => shootPage(app, name);
  const clickInHeader = async (text: string) => {
    await app.waitFor(() => app.execute<boolean>(markInHeader, text), `a header control reading "${text}"`);
    await app.click("[data-e2e=target]");
  };
  const pillText = () => app.execute<string>('return document.querySelector("[data-testid=voice-pill]")?.textContent ?? ""');
  const pathname = () => app.execute<string>("return location.pathname");

  beforeAll(async () => {
    talkApp = await launchSignedInTalkApp(kPhone, "JM");
    app = talkApp.app;
  }, 120_000);

  afterAll(async () => {
    await talkApp?.stop();
  });

  it("sits above the talk screen's controls, with the bar as the window's drag region", async () => {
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

  it("moves the window when the bar itself is dragged, and not when the pill is", async () => {
    const [window] = visibleAppWindows() as [string];
    const position = () => /Position: (\d+),(\d+)/.exec(xdotool("getwindowgeometry", window))!.slice(1).map(Number);
    const drag = async (x: number, y: number) => {
      xdotool("mousemove", "--window", window, String(x), String(y), "mousedown", "1");
      for (let step = 1; step <= 10; step += 1) {
        xdotool("mousemove", "--window", window, String(x + step * 12), String(y + step * 8));
        // The pace of a hand dragging: each step is a motion event of its own, not a jump.
        await new Promise((resolve) => setTimeout(resolve, 30));
      }
      xdotool("mouseup", "1");
    };
    const before = position();
    const hasMoved = () => position().join() !== before.join();
    await drag(640, 40);
    await expectToHold(() => !hasMoved(), "the window in place after a drag on the pill", 300);
    await drag(300, 40);
    await app.waitFor(async () => hasMoved(), "the window to follow a drag on the bar");
    xdotool("windowmove", window, String(before[0]), String(before[1]));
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
    const height = await app.execute<number>('return document.querySelector("[data-testid=menu-dropdown]").getBoundingClientRect().height');
    expect(height).toBeGreaterThan(300);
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
    await shoot("header-documents");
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
