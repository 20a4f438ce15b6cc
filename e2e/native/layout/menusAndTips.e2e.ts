// The header's and the talk screen's menus and tooltips in the real app against the stand-in, as a
// person meets them: a toggle's tooltip under the pointer names its new state at once, both menus open
// inside the window in Arabic at 800×600 and take the arrow keys, the Hindi header keeps its letters
// joined, a click on the bar leaves the window where it was, the tour rings the controls it names in
// each state it runs in, and the text box leaves no trace over a voice session. Screenshots go to
// QUVO_E2E_SHOTS when it is set.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { reload } from "../drive/reload";
import { visibleAppWindows, xdotool } from "../drive/desktopWindows";
import { expectToHold } from "../drive/holds";
import type { AppAtStandin } from "../drive/launchApp";
import { brightestIn, type Region } from "../drive/pictureRegion";
import { clickHere, pointAt, shownTip } from "../drive/pointer";
import { shoot as shootPage } from "../drive/screenshots";
import { launchSignedInTalkApp, openTalkScreen, signIn, signInPage, waitForVoiceState } from "../drive/talkInApp";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+18765550145";
const kEscape = "\uE00C";
const kArrowDown = "\uE015";
const kArrowUp = "\uE013";
const kHome = "\uE011";
const kEnd = "\uE010";
const kTextSwitch = "[data-testid=talk-toolbar] > span:first-child > button";
const kModeButton = '[data-testid=talk-toolbar] > span:nth-last-child(2) > button';
const kModeMenu = "[data-testid=talk-screen] [role=dialog]";

interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
  text: string;
}

/** Every link and button the element `selector` finds holds, with its box, for the ones that stick out. */
const kItemBoxes = `
  const root = document.querySelector(arguments[0]);
  if (!root) return null;
  return [...root.querySelectorAll("a, button")].map((item) => {
    const box = item.getBoundingClientRect();
    return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, text: item.textContent.trim() || item.getAttribute("aria-label") };
  });`;

describe("menus and tooltips in the app", () => {
  let talkApp: AppAtStandin;
  let app: AppSession;
  let window: string;

  const shoot = (name: string) => shootPage(app, name);
  const windowSize = () => app.execute<{ width: number; height: number }>("return { width: innerWidth, height: innerHeight }");
  /** The items that stick out of the window; with `scrolls`, the ones further down a panel that
   * scrolls count as inside (they come into view as the panel scrolls, inside the window). */
  const outside = async (selector: string, scrolls = false) => {
    const { width, height } = await windowSize();
    const boxes = await app.waitFor(() => app.execute<Box[] | null>(kItemBoxes, selector), `the items of ${selector}`);
    expect(boxes.length).toBeGreaterThan(2);
    return boxes.filter((box) => box.left < 0 || box.top < 0 || box.right > width || (!scrolls && box.bottom > height));
  };
  const setLocale = async (locale: string | null) => {
    await app.execute('if (arguments[0]) localStorage.setItem("quvo_locale", arguments[0]); else localStorage.removeItem("quvo_locale"); return true;', locale);
    await reload(app);
    await openTalkScreen(app);
  };
  const active = () => app.execute<string>('return document.activeElement?.textContent?.trim() ?? ""');
  const position = () => /Position: (-?\d+),(-?\d+)/.exec(xdotool("getwindowgeometry", window))!.slice(1).map(Number);
  const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

  beforeAll(async () => {
    talkApp = await launchSignedInTalkApp(kPhone, "JM");
    app = talkApp.app;
    [window] = visibleAppWindows() as [string];
  }, 120_000);

  afterAll(async () => {
    await talkApp?.stop();
  });

  it("draws the text switch's tooltip under the pointer for the state it is in after each click", async () => {
    await pointAt(app, window, kTextSwitch);
    await app.waitFor(async () => (await shownTip(app, kTextSwitch)) === "Show text", "the tooltip Show text");
    await shoot("tip-show-text");
    for (const tip of ["Hide text", "Show text"]) {
      clickHere();
      await app.waitFor(async () => (await shownTip(app, kTextSwitch)) === tip, `the tooltip ${tip} with the pointer still on the switch`);
      await shoot(`tip-after-click-${tip.toLowerCase().replace(" ", "-")}`);
      // The engine draws no tooltip window of its own beside the page's.
      expect(visibleAppWindows()).toEqual([window]);
    }
    xdotool("mousemove", "--window", window, "20", "400");
  });

  it("moves through the inference-mode menu with the arrows, Home and End, and closes it on Escape", async () => {
    await app.click(kModeButton);
    await app.waitFor(() => app.execute<boolean>(`return Boolean(document.querySelector(arguments[0]))`, kModeMenu), "the inference-mode menu");
    const items = await app.execute<string[]>(
      `return [...document.querySelector(arguments[0]).querySelectorAll("ul button:not(:disabled)")].map((item) => item.textContent.trim())`,
      kModeMenu,
    );
    expect(items.length).toBeGreaterThan(2);
    await app.pressKeys(kArrowDown);
    expect(await active()).toBe(items[0]);
    await app.pressKeys(kArrowDown);
    expect(await active()).toBe(items[1]);
    await app.pressKeys(kEnd);
    expect(await active()).toBe(items.at(-1));
    await app.pressKeys(kArrowDown);
    expect(await active()).toBe(items[0]);
    await app.pressKeys(kArrowUp);
    expect(await active()).toBe(items.at(-1));
    await app.pressKeys(kHome);
    expect(await active()).toBe(items[0]);
    await shoot("mode-menu-keys");
    await app.pressKeys(kEscape);
    await app.waitFor(async () => !(await app.execute<boolean>(`return Boolean(document.querySelector(arguments[0]))`, kModeMenu)), "the menu to close");
  });

  it("opens the menu, its country list and the inference-mode menu inside the window in Arabic at 800×600", async () => {
    await setLocale("ar");
    await app.setWindowSize(800, 600);
    expect(await app.execute<string>("return document.documentElement.dir")).toBe("rtl");
    await app.click("[data-tour=account]");
    expect(await outside("[data-testid=menu-dropdown]")).toEqual([]);
    await shoot("menu-ar-800x600");
    await app.click("[data-testid=menu-dropdown] button[aria-expanded]");
    await app.waitFor(() => app.execute<boolean>('return Boolean(document.querySelector("[data-testid=featured-countries]"))'), "the country list");
    // Unfolded, the list is longer than 600 pixels: the panel, inside the window, scrolls it.
    expect(await outside("[data-testid=menu-dropdown]", true)).toEqual([]);
    const panel = await app.execute<Box & { scrolls: boolean }>(`const panel = document.querySelector("[data-testid=menu-dropdown]"); const b = panel.getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, text: "", scrolls: panel.scrollHeight > panel.clientHeight && getComputedStyle(panel).overflowY === "auto" };`);
    expect(panel).toMatchObject({ scrolls: true });
    expect(panel.left).toBeGreaterThanOrEqual(0);
    expect(panel.right).toBeLessThanOrEqual(800);
    expect(panel.bottom).toBeLessThanOrEqual(600);
    await shoot("menu-ar-800x600-countries");
    await app.execute('const panel = document.querySelector("[data-testid=menu-dropdown]"); panel.scrollTop = panel.scrollHeight; return true;');
    await shoot("menu-ar-800x600-countries-scrolled");
    // The arrows go through the Arabic menu too.
    await app.pressKeys(kArrowDown);
    expect(await app.execute<boolean>('return document.querySelector("[data-testid=menu-dropdown]").contains(document.activeElement)')).toBe(true);
    await app.pressKeys(kEscape);
    await app.waitFor(async () => !(await app.execute<boolean>('return Boolean(document.querySelector("[data-testid=menu-dropdown]"))')), "the menu to close");

    await app.click(kModeButton);
    expect(await outside(kModeMenu)).toEqual([]);
    await shoot("mode-menu-ar-800x600");
    await app.pressKeys(kEscape);
  });

  // Over a page of fields and buttons, not the dark talk screen: where no item of its own is drawn, the
  // panel shows nothing of the page behind it, and unfolded it still ends inside the window.
  it("draws the unfolded menu at 800×600 over the Account page opaque, ending inside the window", async () => {
    await setLocale(null);
    await app.setWindowSize(800, 600);
    const navigated = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: "/account" });
    expect(navigated.ok).toBe(true);
    await app.waitFor(() => app.execute<boolean>('return [...document.querySelectorAll("button")].some((b) => b.textContent.trim() === "Copy link")'), "the Account page");
    await app.click("[data-tour=account]");
    await app.click("[data-testid=menu-dropdown] button[aria-expanded]");
    await app.waitFor(() => app.execute<boolean>('return Boolean(document.querySelector("[data-testid=featured-countries]"))'), "the country list");
    // Read after the chevron's turn and the list's layout have settled, as the picture is.
    const layout = await app.waitFor(async () => {
      const read = () =>
        app.execute<{ panel: Region; items: Region[]; under: Region[] }>(`
          const panel = document.querySelector("[data-testid=menu-dropdown]");
          const box = (element) => { const b = element.getBoundingClientRect(); return { left: b.left, top: b.top, right: b.right, bottom: b.bottom }; };
          const p = box(panel);
          const items = [...panel.querySelectorAll("a, button, span")].map(box);
          const under = [...document.querySelectorAll("[data-testid=page-region] button, [data-testid=page-region] input")].map(box)
            .filter((b) => b.right > p.left && b.left < p.right && b.bottom > p.top && b.top < p.bottom);
          return { panel: p, items, under };`);
      const first = JSON.stringify(await read());
      await pause(100);
      return first === JSON.stringify(await read()) ? read() : null;
    }, "the menu's layout to settle");
    expect(layout.panel.bottom).toBeLessThanOrEqual(600);
    expect(layout.panel.left).toBeGreaterThanOrEqual(0);
    // Each stretch of a page control behind the panel, left of every item drawn on that stretch's rows.
    const behind = layout.under.flatMap((control) => {
      const top = Math.max(control.top, layout.panel.top + 4);
      const bottom = Math.min(control.bottom, layout.panel.bottom - 4);
      const rowItems = layout.items.filter((item) => item.bottom > top && item.top < bottom);
      const right = Math.min(control.right, layout.panel.right - 4, ...rowItems.map((item) => item.left - 4));
      const left = Math.max(control.left, layout.panel.left + 4);
      return right - left >= 4 && bottom - top >= 4 ? [{ left, top, right, bottom }] : [];
    });
    expect(behind.length).toBeGreaterThan(0);
    const picture = await app.screenshot();
    for (const region of behind) expect(brightestIn(picture, region), JSON.stringify(region)).toBeLessThan(0.02);
    await shoot("menu-800x600-over-account");
    await app.pressKeys(kEscape);
    await app.waitFor(async () => !(await app.execute<boolean>('return Boolean(document.querySelector("[data-testid=menu-dropdown]"))')), "the menu to close");
    await app.setWindowSize(1280, 800);
  });

  it("spaces no Hindi letters apart in the header", async () => {
    await setLocale("hi");
    await app.setWindowSize(1280, 800);
    const spaced = await app.execute<string[]>(`
      return [...document.querySelectorAll("[data-testid=header-bar] *")]
        .filter((element) => element.childNodes.length > 0 && [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim()))
        .map((element) => [element.textContent.trim(), getComputedStyle(element).letterSpacing])
        .filter(([, spacing]) => spacing !== "normal" && spacing !== "0px")
        .map(([text, spacing]) => text + " " + spacing);`);
    expect(spaced).toEqual([]);
    const texts = await app.execute<string>('return document.querySelector("[data-testid=header-bar]").textContent');
    expect(texts).toContain("मेन्यू");
    await shoot("header-hi");
  });

  it("leaves the window where it was after a click on the bar and a move of the pointer", async () => {
    await setLocale(null);
    const before = position();
    const staysPut = (what: string) => expectToHold(() => position().every((value, index) => value === before[index]), what, 300);
    xdotool("mousemove", "--window", window, "300", "40", "click", "1");
    await staysPut("the window where it was after the click on the bar");
    for (let step = 1; step <= 8; step += 1) {
      xdotool("mousemove", "--window", window, String(300 + step * 25), String(40 + step * 20));
      // The pace of a hand moving the pointer: each step is a motion event of its own, not a jump.
      await pause(40);
    }
    await staysPut("the window where it was after the pointer moved");
    // A click elsewhere afterwards moves nothing either.
    xdotool("mousemove", "--window", window, "640", "500", "click", "1");
    await staysPut("the window where it was after a click elsewhere");
  });

  describe("the tour's rings", () => {
    interface RingCheck {
      step: string;
      ring: Box;
      target: Box | null;
      card: Box;
      text: string;
      isAtRest: boolean;
    }
    const kRing = `
      const box = (element) => { const b = element.getBoundingClientRect(); return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, text: "" }; };
      const [selector] = arguments;
      const target = selector ? document.querySelector(selector) : null;
      return { step: document.querySelector("[data-testid=walkthrough-card] h2").textContent,
               ring: box(document.querySelector("[data-testid=walkthrough-spotlight]")),
               target: target ? box(target) : null,
               card: box(document.querySelector("[data-testid=walkthrough-card]")),
               text: document.querySelector("[data-testid=walkthrough-card] p").textContent,
               isAtRest: ["[data-testid=walkthrough-spotlight]", "[data-testid=walkthrough-card]"]
                 .every((selector) => document.querySelector(selector).getAnimations({ subtree: true }).length === 0) };`;
    const kTargets = [null, "[data-testid=voice-pill]", "[data-testid=talk-toolbar]", "[data-testid=talk-toolbar]", "[data-tour=account]"];

    const replayTour = async () => {
      await app.execute('localStorage.removeItem("quvo_walkthrough_seen"); return true;');
      await reload(app);
      await openTalkScreen(app);
      await app.waitFor(() => app.execute<boolean>('return Boolean(document.querySelector("[data-testid=walkthrough-card]"))'), "the tour");
    };
    const walk = async (name: string) => {
      const seen: RingCheck[] = [];
      for (const [index, target] of kTargets.entries()) {
        // The ring moves to each step with a transition: it is read once the card shows the next step,
        // the ring holds its control (any on the first step) and its transition has ended, or at the limit.
        const isRead = (check: RingCheck) =>
          check.step !== seen.at(-1)?.step && (target === null || isOnTarget(check)) && check.isAtRest;
        let check = await app.execute<RingCheck>(kRing, target);
        const end = Date.now() + 3000;
        while (!isRead(check) && Date.now() < end) {
          await pause(100);
          check = await app.execute<RingCheck>(kRing, target);
        }
        seen.push(check);
        if (index > 0) await shoot(`tour-${name}-step-${index + 1}`);
        await app.execute('[...document.querySelectorAll("[data-testid=walkthrough-card] button")].at(-1).click(); return true;');
      }
      return seen;
    };
    const isOnTarget = ({ ring, target }: RingCheck) =>
      target !== null &&
      ring.left <= target.left &&
      ring.top <= target.top &&
      ring.right >= target.right &&
      ring.bottom >= target.bottom &&
      ring.right - ring.left - (target.right - target.left) < 20;
    const expectRingsOnTargets = (seen: RingCheck[]) => {
      for (const { step, ring, target } of seen.slice(1)) {
        expect(target, step).not.toBeNull();
        expect(ring.left, step).toBeLessThanOrEqual(target!.left);
        expect(ring.top, step).toBeLessThanOrEqual(target!.top);
        expect(ring.right, step).toBeGreaterThanOrEqual(target!.right);
        expect(ring.bottom, step).toBeGreaterThanOrEqual(target!.bottom);
        // Around the control, not a screen's worth of it.
        expect(ring.right - ring.left - (target!.right - target!.left), step).toBeLessThan(20);
      }
    };

    it("lands on the pill, the whole toolbar and the menu, signed in", async () => {
      await replayTour();
      const seen = await walk("signed-in");
      expectRingsOnTargets(seen);
      expect(seen[4]!.text).toContain("Tap the dot at the top right");
    });

    it("lands on the pill, the toolbar and the menu on the left, in Arabic", async () => {
      await setLocale("ar");
      await replayTour();
      const seen = await walk("ar");
      expectRingsOnTargets(seen);
      expect(seen[4]!.target!.left).toBeLessThan(200);
      expect(seen[4]!.card.left).toBeLessThan(200);
      await setLocale(null);
    });

    it("lands on Sign in and tells to sign in, signed out", async () => {
      await app.execute('localStorage.removeItem("quvo_token"); localStorage.removeItem("quvo_refresh_token"); return true;');
      await replayTour();
      const seen = await walk("signed-out");
      expectRingsOnTargets(seen);
      expect(seen[4]!.text).toContain("Sign in at the top right");
      await signInPage(app, await signIn(talkApp.standin, kPhone, "JM"));
      await openTalkScreen(app);
    });
  });

  it("leaves no trace of the text box over a voice session after a typed turn", async () => {
    await app.setWindowSize(1280, 800);
    await app.click("input[name=msg]");
    await app.type("input[name=msg]", "Hello there");
    await app.type("input[name=msg]", "\uE007");
    await app.waitFor(() => app.execute<boolean>('return document.querySelector("input[name=msg]").value === ""'), "the typed turn to be taken");
    await waitForVoiceState(app, ["idle"], 60_000);
    const box = await app.execute<Region>('const b = document.querySelector("input[name=msg]").getBoundingClientRect(); return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };');
    await app.click("[data-testid=voice-pill]");
    await waitForVoiceState(app, ["listening"], 30_000);
    // The box fades out with a transition: it is read once it has faded all the way.
    const form = await app.waitFor(
      () =>
        app.execute<{ opacity: string; isFocused: boolean } | null>(`
          const form = document.querySelector("input[name=msg]").form;
          const opacity = getComputedStyle(form).opacity;
          if (form.getAnimations({ subtree: true }).length > 0 || opacity !== "0") return null;
          return { opacity, isFocused: form.contains(document.activeElement) };`),
      "the text box to fade out",
    );
    expect(form).toEqual({ opacity: "0", isFocused: false });
    await shoot("voice-after-typed");
    // Nothing of the box's border or its words is left drawn where it was.
    expect(brightestIn(await app.screenshot(), box)).toBeLessThan(0.12);
    await app.click("[data-testid=voice-pill]");
    await waitForVoiceState(app, ["idle"], 30_000);
  });
});
