// The route table: a loading ring while a page loads, each host's pages, not-found and the error boundary.
import { cleanup, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "../../test/fakeBridge";
import { installFakeServer } from "../../test/fakeServer";
import { settle } from "../../test/manualClock";
import type { PageRoute } from "./pageRoute";
import { renderRouter } from "./testRouter";
import { appRoutes } from "./appRoutes";
import { clearTokens, storeTokens } from "../../api";
import { createMemoryRouter } from "react-router";

// The talk screen, mounted around every page, starts requests of its own; they stay on the test's side.
beforeEach(() => {
  installFakeServer();
});
afterEach(async () => {
  cleanup();
  await settle();
  vi.unstubAllGlobals();
});

function deferredPage() {
  let show!: () => void;
  const route: PageRoute = {
    path: "faq",
    load: () =>
      new Promise((resolve) => {
        show = () => resolve({ default: () => <p>faq page</p> });
      }),
  };
  return { route, show: () => show() };
}

describe("route table", () => {
  it("shows the loading ring while a page's module loads, and the page once it has", async () => {
    const { route, show } = deferredPage();
    const { view } = renderRouter({ entries: ["/faq"], pages: [route] });
    await waitFor(() => expect(view.container.querySelector(".animate-spin")).not.toBeNull());
    show();
    expect(await screen.findByText("faq page")).toBeTruthy();
    expect(view.container.querySelector(".animate-spin")).toBeNull();
  });

  it.each([
    ["abc", "/signin?ref=abc"],
    ["abc%20def", "/signin?ref=abc%20def"],
    ["a%2Fb%3Fc", "/signin?ref=a%2Fb%3Fc"],
  ])("replaces the referral address /r/%s with %s", async (id, expected) => {
    const { router, where } = renderRouter({ entries: ["/learn", `/r/${id}`] });
    await waitFor(() => expect(where()).toBe(expected));
    await router.navigate(-1);
    expect(where()).toBe("/learn");
  });

  it("opens the web site's home page at the index in a browser, and never in the desktop app", async () => {
    const browser = renderRouter({ entries: ["/"] });
    // The home page's module is large; under a loaded test run it takes longer than the default wait.
    expect(await screen.findByRole("link", { name: "Start free" }, { timeout: 10_000 })).toBeTruthy();
    expect(browser.where()).toBe("/");
    browser.view.unmount();

    const bridge = installFakeBridge();
    try {
      const native = renderRouter({ isNativeHost: true, entries: ["/"] });
      await waitFor(() => expect(native.where()).not.toBe("/"));
      expect(screen.queryByRole("link", { name: "Start free" })).toBeNull();
    } finally {
      bridge.uninstall();
    }
  });

  it.each([
    ["signed in", true, "/talk"],
    ["signed out", false, "/signin"],
  ])("sends the desktop app's home on before anything renders (%s), so the talk screen never mounts hidden at /", async (_case, isSignedIn, expected) => {
    if (isSignedIn) storeTokens("access", "refresh");
    else clearTokens();
    const signInPage: PageRoute = { path: "signin", load: () => Promise.resolve({ default: () => <p>sign in</p> }) };
    const router = createMemoryRouter(appRoutes(true, [signInPage]), { initialEntries: ["/"] });
    await waitFor(() => expect(router.state.initialized).toBe(true));
    // Never rendered: the route table itself answered, not a component's effect.
    expect(router.state.location.pathname).toBe(expected);
    expect(router.state.historyAction).toBe("REPLACE");
    router.dispose();
    clearTokens();
  });

  it("answers an unknown address in a browser with a not-found page that asks not to be indexed", async () => {
    renderRouter({ entries: ["/nowhere"] });
    expect(await screen.findByText("This page doesn’t exist")).toBeTruthy();
    expect(screen.getByRole("link", { name: "Go home" }).getAttribute("href")).toBe("/");
    expect(screen.getByRole("link", { name: "Talk to Quvo" }).getAttribute("href")).toBe("/talk");
    await waitFor(() => expect(document.title).toBe("Not found · Quvo"));
    expect(document.querySelector('meta[name="robots"]')?.getAttribute("content")).toBe("noindex");
  });
});

describe("error boundary", () => {
  it.each([
    [
      "a page that throws while rendering",
      (): Promise<{ default: () => never }> =>
        Promise.resolve({
          default: function BrokenPage(): never {
            throw new Error("page exploded");
          },
        }),
      "page exploded",
    ],
    ["a page whose module fails to load", () => Promise.reject(new Error("chunk missing")), "chunk missing"],
  ])("replaces the whole page after %s, with the message and a logged component stack", async (_case, load, message) => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    renderRouter({ entries: ["/broken"], pages: [{ path: "broken", load }] });
    expect(await screen.findByText("Something went wrong")).toBeTruthy();
    expect(screen.getByText("An unexpected error occurred. Please restart the app.")).toBeTruthy();
    expect(screen.getByText(message)).toBeTruthy();
    const crash = logged.mock.calls.find((call) => call[0] === "[ErrorBoundary] render crash:");
    expect(crash?.[1]).toMatchObject({ message });
    expect(String(crash?.[2])).toMatch(/\bat \w+/);
  });

  it("shows no message line for a thrown value without a message", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const load = () =>
      Promise.resolve({
        default: function BrokenPage(): never {
          throw "plain text";
        },
      });
    const { view } = renderRouter({ entries: ["/broken"], pages: [{ path: "broken", load }] });
    expect(await screen.findByText("Something went wrong")).toBeTruthy();
    expect(view.container.querySelector("pre")).toBeNull();
  });
});
