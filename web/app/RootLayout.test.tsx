// The root layout: the sign-in guard, the desktop app's home, shell signals, the administrator probe
// and the first-run tour's wait for the wizard.
import { act, cleanup, fireEvent, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { resetAppReadyForTests } from "./appReady";
import { apiAnswer, clearTokens, storeTokens } from "../api";
import { installFakeBridge, type FakeBridge } from "../test/fakeBridge";
import { settle } from "../test/manualClock";
import { RootLayout } from "./RootLayout";
import { fixturePages, renderRouter } from "./routes/testRouter";

let bridge: FakeBridge | undefined;
// The desktop app sends every address without a page to the talk screen, so its tests bring the pages
// they end on.
const pages = fixturePages("signin", "account", "admin");

// The administrator probe of a signed-in layout reaches the server; these tests' server refuses it.
beforeEach(() => {
  resetAppReadyForTests();
  localStorage.clear();
  sessionStorage.clear();
  // The landing event and the memory sync have tests of their own. Here the event's token renewal
  // would meet this server's refusal and sign the test's user out, and a sync's requests would outlive
  // their test and reach the next one's server.
  sessionStorage.setItem("quvo_landing_sent", "1");
  localStorage.setItem("quvo_sync_memory", "false");
  vi.stubGlobal("fetch", vi.fn(() => Promise.resolve(new Response("{}", { status: 403 }))));
});
afterEach(async () => {
  cleanup();
  // The talk screen's start-up requests still in flight meet this test's server, not the real one.
  await settle();
  bridge?.uninstall();
  bridge = undefined;
  vi.unstubAllGlobals();
});

function signIn(): void {
  storeTokens("access", "refresh");
}

function emittedReady(): number {
  return bridge?.calls.filter((call) => call.cmd === "plugin:event|emit" && call.args.event === "app-ready").length ?? 0;
}

describe("a session the server would not renew", () => {
  // Every call is refused as expired, and so is the renewal of the session.
  const refuseSession = () =>
    vi.stubGlobal("fetch", vi.fn(() => Promise.resolve(new Response('{"error":"unknown session"}', { status: 401 }))));
  const notice = () => screen.queryByTestId("session-ended-notice")?.textContent ?? null;

  it.each([
    ["a protected page, which gives way to sign-in", "/account", "/signin"],
    ["a page open to everyone, which stays", "/wallet", "/wallet"],
  ])("is said on %s", async (_, path, expected) => {
    signIn();
    const { where } = renderRouter({ pages: [...pages, ...fixturePages("wallet")], entries: [path] });
    await screen.findByText(`${path.slice(1)} page`);
    expect(notice()).toBeNull();
    refuseSession();
    await act(async () => {
      await apiAnswer("/api/wallet/circle/provision", { method: "POST" });
    });
    await waitFor(() => expect(where()).toBe(expected));
    expect(notice()).toBe("You were signed out. Sign in again.Dismiss");
    fireEvent.click(screen.getByRole("link", { name: "Sign in again." }));
    await waitFor(() => expect(where()).toBe("/signin"));
    act(() => signIn());
    expect(notice()).toBeNull();
  });

  it("is put away with Dismiss", async () => {
    signIn();
    renderRouter({ pages, entries: ["/account"] });
    refuseSession();
    await act(async () => {
      await apiAnswer("/api/user/me");
    });
    await waitFor(() => expect(notice()).not.toBeNull());
    fireEvent.click(screen.getByRole("button", { name: "Dismiss" }));
    expect(notice()).toBeNull();
  });
});

describe("sign-in guard", () => {
  it.each([
    ["/account", false, "/signin"],
    ["/account", true, "/account"],
    ["/documents", false, "/signin"],
    ["/documents/42", false, "/signin"],
    ["/documents/42", true, "/documents/42"],
    ["/documentsx", false, "/documentsx"],
    ["/admin/ads/review", false, "/signin"],
    ["/connect/google", false, "/signin"],
    ["/wallet", false, "/wallet"],
    ["/learn", false, "/learn"],
    ["/signin", false, "/signin"],
  ])("%s, signed in %s, ends on %s", async (path, isSignedIn, expected) => {
    if (isSignedIn) signIn();
    const { where } = renderRouter({ entries: [path] });
    await waitFor(() => expect(where()).toBe(expected));
  });

  it("never draws a protected page for a signed-out visitor, not even before the redirect", async () => {
    const page = vi.fn(() => <p>account</p>);
    const { where } = renderRouter({
      entries: ["/account"],
      routes: [{ path: "/", element: <RootLayout />, children: [{ path: "account", Component: page }, { path: "signin" }] }],
    });
    await waitFor(() => expect(where()).toBe("/signin"));
    expect(page).not.toHaveBeenCalled();
  });

  it("sends a visitor who signs out on a protected page to sign-in, leaving no entry for that page", async () => {
    signIn();
    const { router, where } = renderRouter({ entries: ["/learn", "/account"] });
    act(() => clearTokens());
    await waitFor(() => expect(where()).toBe("/signin"));
    await act(() => router.navigate(-1));
    expect(where()).toBe("/learn");
  });
});

describe("desktop app home", () => {
  it.each([
    ["with a token", "/talk", true],
    ["without a token", "/signin", false],
  ])("opening / %s ends on %s with no entry left for /", async (_case, expected, hasToken) => {
    if (hasToken) signIn();
    bridge = installFakeBridge();
    const { router, where } = renderRouter({ isNativeHost: true, pages, entries: ["/talk", "/"] });
    await waitFor(() => expect(where()).toBe(expected));
    await act(() => router.navigate(-1));
    expect(where()).toBe("/talk");
  });

  it("sends an unknown address to the talk screen; a browser shows the not-found page", async () => {
    signIn();
    bridge = installFakeBridge();
    const native = renderRouter({ isNativeHost: true, entries: ["/no/such/page"] });
    await waitFor(() => expect(native.where()).toBe("/talk"));
    native.view.unmount();
    bridge.uninstall();
    bridge = undefined;

    const browser = renderRouter({ entries: ["/no/such/page"] });
    expect(await screen.findByText("404")).toBeTruthy();
    expect(browser.where()).toBe("/no/such/page");
  });

  it("keeps the routed page out of the talk screen's address", () => {
    renderRouter({ entries: ["/talk"] });
    expect(screen.queryByText("404")).toBeNull();
  });
});

describe("shell signals", () => {
  it("says app-ready once per load in the desktop app, however often strict mode runs effects", async () => {
    bridge = installFakeBridge();
    renderRouter({ isNativeHost: true, pages, entries: ["/talk"] });
    await waitFor(() => expect(emittedReady()).toBe(1));
  });

  it("follows quvo://navigate to the path it names, adding a history entry", async () => {
    signIn();
    bridge = installFakeBridge();
    const { router, where } = renderRouter({ isNativeHost: true, pages, entries: ["/talk"] });
    await waitFor(() => expect(bridge?.listenerCount("quvo://navigate")).toBe(1));
    act(() => bridge?.fire("quvo://navigate", "/account"));
    await waitFor(() => expect(where()).toBe("/account"));
    await act(() => router.navigate(-1));
    expect(where()).toBe("/talk");
  });

  it("sends a navigation to a protected page on to sign-in when no token is stored", async () => {
    bridge = installFakeBridge();
    const { where } = renderRouter({ isNativeHost: true, pages, entries: ["/talk"] });
    await waitFor(() => expect(bridge?.listenerCount("quvo://navigate")).toBe(1));
    act(() => bridge?.fire("quvo://navigate", "/admin"));
    await waitFor(() => expect(where()).toBe("/signin"));
  });
});

describe("administrator probe", () => {
  function answerStats(status: number) {
    const fetch = vi.fn((_url: string) => Promise.resolve(new Response("{}", { status })));
    vi.stubGlobal("fetch", fetch);
    return fetch;
  }

  it("remembers an administrator whose statistics answer OK", async () => {
    signIn();
    const fetch = answerStats(200);
    renderRouter({ entries: ["/talk"] });
    await waitFor(() => expect(localStorage.getItem("quvo_is_admin")).toBe("1"));
    expect(fetch.mock.calls.map(([url]) => new URL(url).pathname)).toContain("/admin/stats");
  });

  it("changes nothing when the statistics are refused", async () => {
    signIn();
    localStorage.setItem("quvo_is_admin", "1");
    const fetch = answerStats(403);
    renderRouter({ entries: ["/talk"] });
    await waitFor(() => expect(fetch).toHaveBeenCalled());
    expect(localStorage.getItem("quvo_is_admin")).toBe("1");
  });

  it("forgets the flag at sign-out without asking the server", async () => {
    localStorage.setItem("quvo_is_admin", "1");
    const fetch = answerStats(200);
    renderRouter({ entries: ["/talk"] });
    await waitFor(() => expect(localStorage.getItem("quvo_is_admin")).toBeNull());
    // The talk screen on "/talk" makes requests of its own; the probe is not among them.
    expect(fetch.mock.calls.map(([url]) => new URL(url).pathname)).not.toContain("/admin/stats");
  });
});

describe("the talk screen's place", () => {
  it("mounts the talk screen once, shown only on /talk, and keeps it across other pages", async () => {
    signIn();
    const { router } = renderRouter({ entries: ["/talk"], pages });
    const talk = await screen.findByTestId("talk-screen");
    expect(talk.hidden).toBe(false);
    fireTextInto(talk, "Kept while away");
    await act(() => router.navigate("/account"));
    await screen.findByText("account page");
    expect(screen.getAllByTestId("talk-screen")).toEqual([talk]);
    expect(talk.hidden).toBe(true);
    await act(() => router.navigate("/talk"));
    expect(screen.getByTestId("talk-screen")).toBe(talk);
    expect(talk.hidden).toBe(false);
    expect((talk.querySelector("input[name=msg]") as HTMLInputElement).value).toBe("Kept while away");
  });
});

function fireTextInto(talk: HTMLElement, text: string): void {
  fireEvent.change(talk.querySelector("input[name=msg]")!, { target: { value: text } });
}

describe("the first-run tour in the layout", () => {
  const tourCard = () => screen.queryByTestId("walkthrough-card");

  it("waits while the first-run wizard covers a signed-in page", async () => {
    signIn();
    renderRouter({ entries: ["/talk"], pages });
    await screen.findByRole("dialog", { name: "Welcome to Quvo" });
    expect(tourCard()).toBeNull();
  });

  it("shows over the talk screen once onboarding is done, and is not drawn over other pages", async () => {
    signIn();
    localStorage.setItem("quvo_onboarding_done", "1");
    const { router } = renderRouter({ entries: ["/talk"], pages });
    await waitFor(() => expect(tourCard()).not.toBeNull());
    await act(() => router.navigate("/account"));
    await screen.findByText("account page");
    expect(tourCard()).toBeNull();
    await act(() => router.navigate("/talk"));
    expect(tourCard()?.textContent).toContain("This is Quvo");
  });
});
