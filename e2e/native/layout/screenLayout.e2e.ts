// Every page of the real app against the stand-in, signed in, at two window sizes: each visible button,
// link and field is what a click at its centre reaches (also once scrolled to the top of its page),
// and no text of a page lies under the header. Then the header's menu from the keyboard and the place a
// page opens at. Screenshots go to QUVO_E2E_SHOTS when it is set.
import { beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { signInAtStandin } from "../drive/appSignIn";
import { withSignedInApp } from "../drive/launchApp";
import { call, pageText, reload } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import type { AppSession } from "../drive/webDriver";

const kPhone = "+15550100777";
const kEscape = "\uE00C";
const kSizes = [
  [1280, 900],
  [800, 600],
] as const;

/** What a look at the page finds wrong: controls something else covers, text in the header's band. */
interface LayoutReport {
  covered: string[];
  underHeader: string[];
  checked: number;
}

// Runs in the page, over the controls inside the selector it is given (all of them without one). A
// control counts as reached when the element at its centre is the control or lies inside it; one in
// the page region is looked at once more after it is scrolled to the region's top, where a header
// lying over the page would take its clicks. A centre that a scrolling box cuts off is not shown.
const kLookAtLayout = `
  const scope = arguments[0] ? document.querySelector(arguments[0]) : document;
  const name = (element) => element
    ? element.tagName.toLowerCase() + ' "' + (element.textContent || element.getAttribute("aria-label") || element.getAttribute("placeholder") || "").trim().replace(/\\s+/g, " ").slice(0, 40) + '"'
    : "nothing";
  const headerBottom = document.querySelector("[data-testid=header-bar]").getBoundingClientRect().bottom;
  const region = document.querySelector("[data-testid=page-region]");
  const talk = document.querySelector("[data-testid=talk-screen]");
  const roots = [region, talk && !talk.hidden ? talk : null].filter(Boolean);
  const report = { covered: [], underHeader: [], checked: 0 };
  if (region) region.scrollTop = 0;

  for (const root of roots) {
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.textContent.trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const rect of range.getClientRects()) {
        if (rect.width >= 1 && rect.height >= 1 && rect.top < headerBottom - 0.5 && rect.bottom > 0) {
          report.underHeader.push(name(node.parentElement) + " at y " + Math.round(rect.top));
        }
      }
    }
  }

  const isCutOff = (control, x, y) => {
    for (let box = control.parentElement; box; box = box.parentElement) {
      const style = getComputedStyle(box);
      if (style.overflowX === "visible" && style.overflowY === "visible") continue;
      const rect = box.getBoundingClientRect();
      if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom) return true;
    }
    return false;
  };
  const isReached = (control) => {
    const rect = control.getBoundingClientRect();
    const x = rect.left + rect.width / 2;
    const y = rect.top + rect.height / 2;
    if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight || isCutOff(control, x, y)) return true;
    const hit = document.elementFromPoint(x, y);
    if (hit && (hit === control || control.contains(hit))) return true;
    report.covered.push(name(control) + " at " + Math.round(x) + "," + Math.round(y) + " under " + name(hit));
    return false;
  };
  const controls = [...scope.querySelectorAll("button, a[href], input, select, textarea, [role=button], [role=tab]")];
  for (const control of controls) {
    const rect = control.getBoundingClientRect();
    const style = getComputedStyle(control);
    if (rect.width <= 1 || rect.height <= 1 || style.visibility === "hidden" || style.pointerEvents === "none") continue;
    if (control.type === "hidden" || control.closest("[hidden]")) continue;
    report.checked += 1;
    if (!isReached(control) || !region || !region.contains(control)) continue;
    control.scrollIntoView({ block: "start", inline: "nearest" });
    isReached(control);
  }
  if (region) region.scrollTop = 0;
  return report;`;

describe("the app's pages below the header", () => {
  let standin: StandinServer;
  let app: AppSession;
  let documentId = "";

  const pathname = () => app.execute<string>("return location.pathname");
  const talkRequests = () => standin.requestLog.list().filter((request) => request.method === "POST" && request.path.startsWith("/talk"));

  /** A real click on the header's or the menu's control that reads `text`. */
  async function clickControl(scope: string, text: string): Promise<void> {
    const found = await app.execute<boolean>(
      `const [scope, text] = arguments;
       document.querySelectorAll("[data-e2e]").forEach((element) => element.removeAttribute("data-e2e"));
       const control = [...document.querySelectorAll(scope)].find((element) => element.textContent.trim() === text);
       control?.setAttribute("data-e2e", "target");
       return Boolean(control);`,
      scope,
      text,
    );
    if (!found) throw new Error(`no control reading "${text}" in ${scope}`);
    await app.click("[data-e2e=target]");
  }
  const isMenuOpen = () => app.execute<boolean>('return Boolean(document.querySelector("[data-testid=menu-dropdown]"))');

  /** Goes to `route` as the shell's menus do and waits until the page stops changing. */
  async function open(route: string): Promise<void> {
    const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: route });
    if (!answer.ok) throw new Error(`navigating to ${route} was refused`);
    await settle(route);
  }

  /** Waits for the address `path` and for its page to stop changing. */
  async function settle(path: string): Promise<void> {
    await app.waitFor(async () => (await pathname()) === path, `the address ${path}`);
    await stopsChanging("body");
  }

  /** Waits until nothing in the page is loading and the text of `selector` reads the same three looks in a row. */
  async function stopsChanging(selector: string): Promise<void> {
    let last = "";
    let steady = 0;
    const deadline = Date.now() + 15_000;
    while (steady < 2 && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 400));
      const now = await app.execute<string>(
        'return document.querySelector(".animate-spin, [aria-busy=true]") ? "" : document.querySelector(arguments[0])?.innerText ?? ""',
        selector,
      );
      steady = now !== "" && now === last ? steady + 1 : 0;
      last = now;
    }
  }

  withSignedInApp(kPhone, (started) => ({ standin, app } = started));
  beforeAll(async () => {
    standin.services.options.staff = [kPhone];
    const tokens = await signInAtStandin(standin, kPhone);
    const created = await call(`${standin.url}/documents`, "POST", { title: "Weekly sync", doc_type: "note", content: "## Decisions\n\n- Ship on Friday" }, tokens.access);
    documentId = String(created.id);
  });

  const routes = () => [
    "/talk",
    "/brief",
    "/documents",
    `/documents/${documentId}`,
    "/insights",
    "/health",
    "/account",
    "/profile",
    "/learn",
    "/missions",
    "/missions/101",
    "/missions/999999",
    "/permits",
    "/feedback",
    "/connect",
    "/c/jm",
    "/wellbeing",
    "/see",
    "/explore",
    "/download",
    "/faq",
    "/support",
    "/legal/privacy",
    "/legal/terms",
    "/features/memory",
    "/features/tools",
    "/wallet",
    "/wallet/early-access",
    "/admin",
    "/admin/users",
    "/admin/sessions",
    "/admin/events",
    "/admin/shapes",
    "/admin/models",
    "/admin/ab",
    "/admin/wallet",
    "/admin/ads",
    "/admin/ads/review",
    "/admin/ads/publish",
    "/admin/ads/ads",
    "/admin/ads/rankings",
    "/admin/ads/meta",
  ];

  it.each(kSizes)("leaves every control of every page reachable and no text under the header at %ix%i", async (width, height) => {
    await app.setWindowSize(width, height);
    const problems: Record<string, Partial<LayoutReport>> = {};
    let checked = 0;
    for (const route of routes()) {
      await open(route);
      const report = await app.execute<LayoutReport>(kLookAtLayout);
      checked += report.checked;
      if (report.covered.length > 0 || report.underHeader.length > 0) {
        problems[route] = { covered: report.covered, underHeader: report.underHeader };
        await shoot(app, `layout-problem${route.replace(/\//g, "-")}-${width}x${height}`);
      }
    }
    expect(problems).toEqual({});
    expect(checked).toBeGreaterThan(routes().length * 3);
  });

  it("shows a mission's page with its way back below the header, and follows it by a real click", async () => {
    await app.setWindowSize(800, 600);
    await open("/missions/101");
    await shoot(app, "layout-mission-800x600");
    await clickControl("[data-testid=page-region] a", "← Missions");
    await app.waitFor(async () => (await pathname()) === "/missions", "the missions list");
  });

  it("closes the menu on Escape and gives the focus back to Menu", async () => {
    await app.setWindowSize(800, 600);
    await open("/learn");
    await clickControl("[data-testid=header-bar] button", "Menu");
    await app.waitFor(isMenuOpen, "the menu");
    // The menu asks for the user's region as it opens and may change once the answer comes.
    await stopsChanging("[data-testid=menu-dropdown]");
    // The layer that closes the menu on a click outside covers the page; the menu's own are reached.
    const menu = await app.execute<LayoutReport>(kLookAtLayout, "[data-testid=menu-dropdown]");
    expect(menu.covered).toEqual([]);
    expect(menu.checked).toBeGreaterThan(15);
    await shoot(app, "layout-menu-800x600");
    await app.pressKeys(kEscape);
    const state = await app.execute<{ isOpen: boolean; expanded: string | null; focused: string }>(`
      const button = document.querySelector("[data-e2e=target]");
      return { isOpen: Boolean(document.querySelector("[data-testid=menu-dropdown]")), expanded: button.getAttribute("aria-expanded"),
               focused: document.activeElement === button ? "Menu" : document.activeElement?.outerHTML.slice(0, 80) ?? "" };`);
    expect(state).toEqual({ isOpen: false, expanded: "false", focused: "Menu" });
  });

  it("opens a page chosen from the menu at its top, and returns to the place on going back", async () => {
    await app.setWindowSize(1280, 900);
    await open("/legal/privacy");
    const scrolled = await app.execute<number>(`
      const region = document.querySelector("[data-testid=page-region]");
      region.scrollTop = 444;
      region.dispatchEvent(new Event("scroll"));
      return region.scrollTop;`);
    expect(scrolled).toBe(444);
    await clickControl("[data-testid=header-bar] button", "Menu");
    await app.waitFor(isMenuOpen, "the menu");
    await clickControl("[data-testid=menu-dropdown] a", "Wellbeing");
    await settle("/wellbeing");
    const opened = await app.execute<{ top: number; titleTop: number; headerBottom: number }>(`
      return { top: document.querySelector("[data-testid=page-region]").scrollTop,
               titleTop: document.querySelector("h1").getBoundingClientRect().top,
               headerBottom: document.querySelector("[data-testid=header-bar]").getBoundingClientRect().bottom };`);
    expect(opened.top).toBe(0);
    expect(opened.titleTop).toBeGreaterThanOrEqual(opened.headerBottom);
    await app.execute("history.back()");
    await app.waitFor(async () => (await pathname()) === "/legal/privacy", "the privacy page again");
    await app.waitFor(
      () => app.execute<boolean>('return document.querySelector("[data-testid=page-region]")?.scrollTop === 444'),
      "the privacy page at the place it was left",
    );
  });

  it("scrolls a page with the keyboard once it opens, though the page scrolls in a region of its own", async () => {
    await app.setWindowSize(1280, 900);
    await open("/legal/terms");
    const top = () => app.execute<number>('return document.querySelector("[data-testid=page-region]").scrollTop');
    expect(await top()).toBe(0);
    await app.pressKeys("\uE00F");
    await app.waitFor(async () => (await top()) > 100, "Page Down to scroll the page");
  });

  it("reads the talk screen's error banner below the header and retries by a real click", async () => {
    await app.setWindowSize(800, 600);
    await open("/talk");
    standin.services.faults.set({ path: "/talk", fault: "500", times: 1, everyMs: 5_000 });
    await app.type("input[name=msg]", "What is on my list today\uE007");
    await app.waitFor(() => app.execute<boolean>('return Boolean(document.querySelector("[role=alert]"))'), "the error banner");
    expect(await pageText(app)).toContain("Something went wrong. Try again.");
    const layout = await app.execute<LayoutReport>(kLookAtLayout);
    expect(layout).toMatchObject({ covered: [], underHeader: [] });
    await shoot(app, "layout-talk-error-800x600");
    const before = talkRequests().length;
    await clickControl("[role=alert] button", "Retry");
    await app.waitFor(() => app.execute<boolean>('return !document.querySelector("[role=alert]")'), "the banner to go");
    await expect.poll(() => talkRequests().length, { timeout: 10_000 }).toBe(before + 1);
    expect(JSON.stringify(talkRequests().at(-1)?.body)).toContain("What is on my list today");
  });

  it("shows the offline and error banners in front of the microphone screen", async () => {
    await app.setWindowSize(800, 600);
    await reload(app, "window.__QUVO_TEST__?.talk");
    await open("/talk");
    // A silent microphone first, which the session takes; once it lets the microphone go, the next
    // request is refused, as when the device went away.
    await app.execute(`
      window.__micRefused = false;
      navigator.mediaDevices.getUserMedia = () => window.__micRefused
        ? Promise.reject(new DOMException("gone", "NotFoundError"))
        : Promise.resolve(new AudioContext().createMediaStreamDestination().stream);`);
    await app.click("[data-testid=voice-pill]");
    await app.waitFor(async () => (await pageText(app)).includes("Listening"), "the voice session");
    standin.services.faults.set({ path: "/talk", fault: "500", times: 1, everyMs: 5_000 });
    await app.execute('document.querySelector("input[name=msg]").focus()');
    await app.type("input[name=msg]", "Note this down\uE007");
    await app.waitFor(() => app.execute<boolean>('return Boolean(document.querySelector("[role=alert] button"))'), "the error banner");
    await app.execute(`
      Object.defineProperty(navigator, "onLine", { configurable: true, get: () => false });
      window.dispatchEvent(new Event("offline"));`);
    await app.waitFor(async () => (await pageText(app)).includes("No internet connection"), "the offline banner");
    await shoot(app, "layout-talk-offline-800x600");
    // The failed turn leaves the session idle: a tap listens, the next pauses and lets the microphone
    // go, and the one after asks for it again.
    const pill = () => app.execute<string>('return document.querySelector("[data-testid=voice-pill]").textContent');
    await app.click("[data-testid=talk-tap]");
    await app.waitFor(async () => (await pill()) === "Listening", "listening again");
    await app.click("[data-testid=talk-tap]");
    await app.waitFor(async () => (await pill()) === "Tap to continue", "the pause");
    await app.execute("window.__micRefused = true");
    await app.click("[data-testid=talk-tap]");
    await app.waitFor(async () => (await pageText(app)).includes("Open Microphone Settings"), "the microphone screen");
    const banners = await app.execute<{ texts: string[]; layout: LayoutReport }>(`
      const texts = ["No internet connection", "Something went wrong. Try again.", "Retry"].filter((text) => {
        const element = [...document.querySelectorAll("[data-testid=talk-screen] span, [data-testid=talk-screen] div, [data-testid=talk-screen] button")]
          .find((candidate) => candidate.textContent.trim() === text);
        if (!element) return false;
        const rect = element.getBoundingClientRect();
        const hit = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
        return hit === element || element.contains(hit);
      });
      return { texts, layout: (function () { ${kLookAtLayout} })() };`);
    expect(banners.texts).toEqual(["No internet connection", "Something went wrong. Try again.", "Retry"]);
    expect(banners.layout).toMatchObject({ covered: [], underHeader: [] });
    await shoot(app, "layout-talk-microphone-banners-800x600");
    await app.execute(`
      delete navigator.onLine;
      window.dispatchEvent(new Event("online"));`);
    await app.waitFor(async () => !(await pageText(app)).includes("No internet connection"), "the offline banner to go");
  });
});
