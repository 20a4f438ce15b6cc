// Dialogs and failures in the real app against the stand-in, as a keyboard user meets them: each
// dialog takes the focus, keeps Tab and Shift+Tab inside, closes on Escape and gives the focus back to
// the control that opened it; a failed or stalled load of missions, permits, the wallet, documents,
// insights, connections, clinical records, the account's records, Explore's missions and a country's
// dashboard reads as a failure whose "Try again" works once the stand-in's fault is lifted; the brief
// is made on the device, whatever the server's brief does; Send refuses a bad transfer in words before
// the PIN screen; and the engine plays the stand-in's clips by byte range.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { FaultKind } from "../../../standins/server/faults/faultSwitches";
import type { StandinServer } from "../../../standins/server/server";
import { kMockCaptureEnv } from "../../media/fakeMicrophone";
import { launchApp } from "../drive/launchApp";
import { clickByText, fill, pageText, visit } from "../drive/pageActions";
import { shoot, type ScrollTarget } from "../drive/screenshots";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kEnter = "\uE007";
const kTab = "\uE004";
const kShift = "\uE008";
const kEscape = "\uE00C";
const kPin = "135790";
/** The pages' time limit for a load, and what the suite allows on top of it. */
const kLoadLimitMs = 10_000;
const kGraceMs = 10_000;

// Marks the first control whose text (or name) is `text`, optionally inside the element `scope` finds.
const kMarkScript = `
  const [text, scope] = arguments;
  document.querySelectorAll("[data-e2e]").forEach((element) => element.removeAttribute("data-e2e"));
  const root = scope ? document.querySelector(scope) : document;
  const found = root && [...root.querySelectorAll("button, a, [role=tab]")]
    .find((element) => element.textContent.trim() === text || element.getAttribute("aria-label") === text);
  if (found) found.setAttribute("data-e2e", "target");
  return Boolean(found);`;

// Where the focus is: inside the open dialog (and which one), or outside any.
const kFocusScript = `
  const dialog = document.activeElement?.closest("[role=dialog], [role=alertdialog]");
  return dialog ? "in:" + dialog.getAttribute("aria-label") : "out:" + (document.activeElement?.textContent?.trim() ?? "");`;

interface DialogCase {
  name: string;
  route: string;
  ready: string;
  /** Prepares the page before the opener is pressed (a tab to open). */
  before?: string;
  opener: string;
  scope?: string;
  label: string;
  /** A value kept on the device before the page opens: [metadata key, JSON]. */
  seed?: readonly [string, string];
}

const dialogs: DialogCase[] = [
  { name: "the permit application", route: "/permits", ready: "Apply for government permits", opener: "+ Apply", label: "Select permit type" },
  { name: "the permit check", route: "/permits", ready: "Apply for government permits", opener: "Verify", label: "Verify Permit" },
  { name: "a new document", route: "/documents", ready: "New Document", opener: "New Document", label: "New Document" },
  { name: "a deck's share code", route: "/learn", ready: "General Knowledge", opener: "Share", scope: 'article[aria-label="General Knowledge"]', label: "Share code" },
  { name: "the QR scanner", route: "/wallet", ready: "Identity", before: "Identity", opener: "+ Scan", label: "QR scanner" },
  {
    name: "the question before clearing the journal",
    route: "/wellbeing",
    ready: "Clear journal",
    opener: "Clear journal",
    label: "Delete all journal entries? This can't be undone.",
    seed: ["wellbeing_entries", JSON.stringify([{ ts: Date.now() - 60_000, mood: 4, note: "A good walk" }])],
  },
];

describe("dialogs and failures in the app", () => {
  let standin: StandinServer;
  let session: AppSession;

  beforeAll(async () => {
    standin = await startTestStandin();
    session = await launchApp({
      standin,
      signIn: { phone: "+15550100777", region: "US" },
      env: { QUVO_WALLET_SDK_URL: `${standin.url}/__standin/wallet-sdk.js`, ...kMockCaptureEnv },
    });
    await session.setWindowSize(1280, 900);
  }, 180_000);

  afterAll(async () => {
    await session?.stop();
    await standin?.close();
  });

  const app = () => session;
  const focus = () => app().execute<string>(kFocusScript);
  const mark = (text: string, scope?: string) =>
    app().waitFor(() => app().execute<boolean>(kMarkScript, text, scope ?? null), `the control "${text}"`);
  const waitForText = async (text: string, what: string, timeoutMs = 20_000) => {
    try {
      await app().waitFor(async () => (await pageText(app())).includes(text), what, timeoutMs);
    } catch (error) {
      throw new Error(`${String(error)}; the page shows: ${(await pageText(app())).slice(0, 600)}`);
    }
  };
  // Writes a metadata value in the app's local store, as a page would.
  const keep = async (key: string, value: string) => {
    const answer = await app().executeAsync<true | string>(
      `const [key, value, done] = arguments;
       window.__QUVO_TEST__.memory.localStore.setMeta(key, value).then(() => done(true), (error) => done(String(error)));`,
      key,
      value,
    );
    expect(answer).toBe(true);
  };
  const isDialogOpen = () => app().execute<boolean>("return Boolean(document.querySelector('[role=dialog], [role=alertdialog]'))");

  it.each(dialogs)("keeps the keyboard in $name and gives the focus back on Escape", async ({ route, ready, before, opener, scope, label, seed }) => {
    if (seed) await keep(seed[0], seed[1]);
    await visit(app(), route, ready);
    if (before) {
      await mark(before);
      await app().click("[data-e2e=target]");
    }
    // Opened from the keyboard: the opener has the focus, as it would after Tab.
    await mark(opener, scope);
    await app().execute("document.querySelector('[data-e2e=target]').focus(); return true;");
    await app().pressKeys(kEnter);
    await app().waitFor(async () => (await focus()) === `in:${label}`, `the focus inside "${label}"`);
    for (let step = 0; step < 12; step += 1) {
      await app().pressKeys(kTab);
      expect(await focus()).toBe(`in:${label}`);
    }
    for (let step = 0; step < 6; step += 1) {
      await app().pressKeys(kShift, kTab);
      expect(await focus()).toBe(`in:${label}`);
    }
    if (route === "/permits" && opener === "+ Apply") {
      for (const size of [
        [1280, 900],
        [800, 600],
      ] as const) {
        await app().setWindowSize(size[0], size[1]);
        await shoot(app(), `dialog-permit-${size[0]}x${size[1]}`);
      }
      await app().setWindowSize(1280, 900);
    }
    await app().pressKeys(kEscape);
    await app().waitFor(async () => !(await isDialogOpen()), `"${label}" to close on Escape`);
    expect(await app().execute<boolean>("return document.activeElement?.getAttribute('data-e2e') === 'target'")).toBe(true);
    // Escape answers a question as Cancel: what it guarded is untouched.
    if (seed) expect(await pageText(app())).toContain("A good walk");
  });

  const faults = (path: string, fault: FaultKind) => standin.services.faults.set({ path, fault, times: null, everyMs: 5000 });
  const lift = () => standin.services.faults.clear();

  interface LoadCase {
    page: string;
    route: string;
    /** The stand-in's paths the page's load asks. */
    paths: readonly string[];
    failure: string;
    loaded: string;
    /** What the failed page must not claim, besides its loaded text. */
    untrue?: readonly string[];
    /** Metadata the page caches its load in, emptied first so the server's answer is all it has. */
    caches?: readonly string[];
    /** Where the failure is, when it is below the window's first screen. */
    shownAt?: ScrollTarget;
    /** The page's tab that holds the load, pressed once the page shows. */
    tab?: string;
  }
  const loads: LoadCase[] = [
    { page: "missions", route: "/missions", paths: ["/missions/pelno/list"], failure: "Couldn't load missions.", loaded: "No missions yet" },
    { page: "permits", route: "/permits", paths: ["/second/permits/applications"], failure: "Couldn't load your applications.", loaded: "No permit applications yet" },
    { page: "wallet", route: "/wallet", paths: ["/wallet/circle/provision"], failure: "Couldn't reach your wallet.", loaded: "Set up your cash wallet", untrue: ["Cash is coming"] },
    { page: "documents", route: "/documents", paths: ["/documents"], failure: "Could not load documents.", loaded: "No documents yet" },
    {
      page: "insights",
      route: "/insights",
      paths: ["/insights", "/recommendations", "/skill-gaps", "/events", "/events/stats"],
      failure: "Couldn't load your insights.",
      loaded: "By Category",
      untrue: ["No insights yet", "0 conversations", "0 documents"],
      caches: ["insights_cache", "recommendations_cache", "skill_gaps_cache", "insights_generated_at"],
    },
    {
      page: "connections",
      route: "/connect",
      paths: ["/integrations/oauth-urls"],
      failure: "Couldn't load your connections.",
      loaded: "Read your inbox and save documents to Drive.",
      untrue: ["Coming soon"],
    },
    {
      page: "health",
      route: "/health",
      paths: ["/health/clinical"],
      failure: "Couldn't load your clinical records.",
      loaded: "Back pain assessment",
      untrue: ["No clinical records"],
      shownAt: { heading: "Clinical Records" },
    },
    {
      page: "account",
      route: "/account",
      paths: ["/user/me", "/user/prefs", "/auth/devices", "/auth/passkey/list"],
      failure: "Couldn't load your account details.",
      loaded: "Phone number",
      untrue: ["Not set", "No registered devices."],
    },
    {
      page: "explore",
      route: "/explore",
      tab: "Missions",
      paths: ["/missions/pelno/list", "/missions/pelno/mine", "/missions/pelno/matches"],
      failure: "Couldn't load missions.",
      loaded: "For You",
      untrue: ["No missions yet", "No missions available"],
    },
    {
      page: "country",
      route: "/c/us",
      paths: ["/civic/stats/USA", "/intel/macro/USA", "/missions/country/USA", "/missions/gov/USA"],
      failure: "Couldn't load all of the dashboard for United States.",
      loaded: "GDP (current US$)",
      untrue: ["No feedback submitted yet"],
    },
  ];

  it.each(
    loads.flatMap((load) => (["500", "stall-before-headers"] as const).map((fault) => ({ ...load, fault }))),
  )("shows a $fault load of the $page page as a failure, and Try again works once it is lifted", async ({ page, route, paths, failure, loaded, untrue, caches, shownAt, tab, fault }) => {
    // Each case starts the page afresh: the page left open is gone once the FAQ shows.
    await visit(app(), "/faq", "Frequently asked questions");
    for (const key of caches ?? []) await keep(key, "");
    for (const path of paths) faults(path, fault);
    try {
      await visit(app(), route, tab ?? "");
      if (tab) {
        await mark(tab);
        await app().click("[data-e2e=target]");
      }
      await waitForText(failure, `the ${page} failure`, kLoadLimitMs + kGraceMs);
      const shown = await pageText(app());
      for (const claim of [loaded, ...(untrue ?? [])]) expect(shown).not.toContain(claim);
      if (fault === "500") await shoot(app(), `failed-${page}`, shownAt);
    } finally {
      lift();
    }
    await mark("Try again");
    await app().click("[data-e2e=target]");
    await waitForText(loaded, `the ${page} page loaded`);
    expect(await pageText(app())).not.toContain(failure);
  }, 90_000);

  it("makes the brief on the device: with the server's brief failing, the day's brief shows and the server is not asked", async () => {
    await visit(app(), "/faq", "Frequently asked questions");
    for (const key of ["brief_cache", "brief_cache_date"]) await keep(key, "");
    const asked = () => standin.requestLog.list().filter((entry) => entry.path.startsWith("/brief")).length;
    const askedBefore = asked();
    for (const path of ["/brief/today", "/brief/generate"]) faults(path, "500");
    try {
      await visit(app(), "/brief", "Summary");
      expect(await clickByText(app(), "button", "Generate New Brief")).toBe(true);
      await waitForText("Generate New Brief", "the brief made again");
      const shown = await pageText(app());
      expect(shown).not.toContain("No brief yet");
      await shoot(app(), "brief-server-failing");
      expect(asked()).toBe(askedBefore);
    } finally {
      lift();
    }
  }, 60_000);

  it("refuses a bad address, a zero amount and too much money in words before the PIN", async () => {
    await visit(app(), "/wallet", "Set up your cash wallet");
    expect(await clickByText(app(), "button", "Create wallet")).toBe(true);
    await app().waitFor(() => app().execute<boolean>(`return Boolean(document.querySelector("#wallet-sdk-pin"))`), "the SDK's PIN screen", 20_000);
    expect(await fill(app(), "#wallet-sdk-pin", kPin)).toBe(true);
    expect(await clickByText(app(), '[data-wallet-sdk="pin"] button', "Confirm")).toBe(true);
    await waitForText("$25.00", "the seeded balance", 30_000);
    expect(await clickByText(app(), "button", "↑Send")).toBe(true);
    await waitForText("Send USDC", "the send panel");
    const transfers = () => standin.requestLog.list().filter((entry) => entry.method === "POST" && entry.path === "/wallet/circle/transfer");
    for (const [to, amount, words] of [
      ["0x12345", "5", "Enter a 0x address with 40 hexadecimal digits."],
      ["0x" + "5".repeat(40), "0", "Enter an amount above zero."],
      ["0x" + "5".repeat(40), "25.01", "That's more than your balance."],
    ] as const) {
      expect(await fill(app(), 'input[placeholder="Recipient address (0x…)"]', to)).toBe(true);
      expect(await fill(app(), 'input[placeholder="0.00"]', amount)).toBe(true);
      expect(await clickByText(app(), "button", "Confirm with PIN")).toBe(true);
      await waitForText(words, `the refusal "${words}"`);
      expect(await app().execute<boolean>(`return Boolean(document.querySelector("#wallet-sdk-pin"))`)).toBe(false);
    }
    await shoot(app(), "wallet-send-refused");
    expect(transfers()).toEqual([]);
  }, 90_000);

  it("fetches a stand-in clip by byte range in the engine, answered 206", async () => {
    // Content-Range is not a header a page may read across origins; the status and the bytes say enough.
    const answer = await app().executeAsync<{ status: number; size: number }>(
      `const [url, done] = arguments;
       fetch(url, { headers: { Range: "bytes=0-99" } })
         .then(async (response) => done({ status: response.status, size: (await response.arrayBuffer()).byteLength }))
         .catch(() => done({ status: 0, size: 0 }));`,
      `${standin.url}/ad-studio/media/vertical.mp4`,
    );
    expect(answer).toEqual({ status: 206, size: 100 });
  });
});
