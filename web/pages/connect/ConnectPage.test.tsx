// The connections page: addresses and statuses loaded together, what each card offers, and a
// disconnect that clears the card only when the server takes it.
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import ConnectPage from "./index";

const authorizationUrls = {
  github: "https://github.example/authorize?state=1",
  spotify: "https://spotify.example/authorize?state=2",
  notion: "javascript:alert(1)",
};
const statuses: Record<string, () => Response | Promise<Response>> = {
  github: () => Response.json({ connected: true, login: "ada" }),
  google: () => Response.json({ connected: true, display: "ada@example.com", display_name: "Ada L" }),
  slack: () => Response.json({ connected: true }),
  spotify: () => new Response("", { status: 500 }),
  strava: () => Promise.reject(new TypeError("Load failed")),
};

let disconnectAnswer: () => Response | Promise<Response> = () => new Response(null, { status: 204 });
const kAddresses = () => Response.json(authorizationUrls);
let addressesAnswer: () => Response | Promise<Response> = kAddresses;
let bridge: FakeBridge | undefined;
const fetchMock = vi.fn(async (url: string, init?: RequestInit) => {
  const path = new URL(url).pathname;
  if (path === "/integrations/oauth-urls") return addressesAnswer();
  const status = /^\/integrations\/(\w+)\/status$/.exec(path);
  if (status) return (statuses[status[1] ?? ""] ?? (() => Response.json({ connected: false })))();
  if (init?.method === "DELETE") return disconnectAnswer();
  return new Response("", { status: 404 });
});

beforeEach(() => {
  storeTokens("access-1", "refresh-1");
  fetchMock.mockClear();
  vi.stubGlobal("fetch", fetchMock);
});
afterEach(() => {
  cleanup();
  clearTokens();
  vi.unstubAllGlobals();
  bridge?.uninstall();
  bridge = undefined;
  addressesAnswer = kAddresses;
});

async function openPage() {
  const router = createMemoryRouter([{ path: "/connect", element: <ConnectPage /> }], { initialEntries: ["/connect"] });
  render(<RouterProvider router={router} />);
  expect(screen.getByRole("status", { name: "Loading connections" })).toBeTruthy();
  return screen.findByText("3 connected.");
}

const card = (name: string) => screen.getByRole("heading", { name, level: 2 }).closest("li") as HTMLElement;

describe("the connections page", () => {
  it("shows each card's account, and connects, disconnects or is coming soon", async () => {
    await openPage();
    expect(within(card("GitHub")).getByText("ada")).toBeTruthy();
    expect(within(card("Gmail + Drive")).getByText("ada@example.com")).toBeTruthy();
    expect(within(card("Slack")).getByText("Connected")).toBeTruthy();
    expect(within(card("GitHub")).getByRole("button", { name: "Disconnect" })).toBeTruthy();
    expect(within(card("Spotify")).getByRole("link", { name: "Connect" }).getAttribute("href")).toBe(authorizationUrls.spotify);
    // A failed status call and a missing (or unusable) address leave "Coming soon".
    for (const name of ["Strava", "Notion", "Linear"]) expect(within(card(name)).getByText("Coming soon")).toBeTruthy();
    expect(within(card("Gmail + Drive")).getByText("Create Drive docs")).toBeTruthy();
    expect(screen.getByText("Built in, no connection needed")).toBeTruthy();
    expect(screen.getByText("Live quotes via Yahoo Finance")).toBeTruthy();
  });

  it.each([
    ["a 500", () => new Response("", { status: 500 })],
    ["no server", () => Promise.reject(new TypeError("Load failed"))],
  ])("with %s for the addresses says the connections failed, not Coming soon, and loads on Try again", async (_, answer) => {
    addressesAnswer = answer;
    const router = createMemoryRouter([{ path: "/connect", element: <ConnectPage /> }], { initialEntries: ["/connect"] });
    render(<RouterProvider router={router} />);
    expect((await screen.findByRole("alert")).textContent).toContain("Couldn't load your connections.");
    expect(screen.queryByText("Coming soon")).toBeNull();
    addressesAnswer = kAddresses;
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await screen.findByText("3 connected.");
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("with the addresses refused (404) shows every card without an address as Coming soon", async () => {
    addressesAnswer = () => new Response("", { status: 404 });
    await openPage();
    expect(screen.queryByRole("alert")).toBeNull();
    expect(within(card("Spotify")).getByText("Coming soon")).toBeTruthy();
  });

  it("asks a visitor without a session to sign in and loads nothing", () => {
    clearTokens();
    const router = createMemoryRouter([{ path: "/connect", element: <ConnectPage /> }], { initialEntries: ["/connect"] });
    render(<RouterProvider router={router} />);
    expect(screen.getByRole("link", { name: "Sign in" }).getAttribute("href")).toBe("/signin");
    expect(screen.getByText(/to manage connections\./)).toBeTruthy();
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it("clears the card once the server takes the disconnect", async () => {
    await openPage();
    fireEvent.click(within(card("GitHub")).getByRole("button", { name: "Disconnect" }));
    expect(within(card("GitHub")).getByRole("button", { name: "..." })).toBeTruthy();
    await screen.findByText("2 connected.");
    expect(within(card("GitHub")).getByRole("link", { name: "Connect" })).toBeTruthy();
    expect(fetchMock).toHaveBeenCalledWith(expect.stringMatching(/\/integrations\/github\/disconnect$/), expect.objectContaining({ method: "DELETE" }));
  });

  it.each([
    ["refuses it", () => new Response("", { status: 500 })],
    ["cannot be reached", () => Promise.reject(new TypeError("Load failed"))],
  ])("keeps the card connected, with an error, when the server %s", async (_, answer) => {
    disconnectAnswer = answer;
    await openPage();
    fireEvent.click(within(card("GitHub")).getByRole("button", { name: "Disconnect" }));
    expect((await within(card("GitHub")).findByRole("alert")).textContent).toBe("Could not disconnect. Please try again.");
    expect(within(card("GitHub")).getByText("ada")).toBeTruthy();
    expect(screen.getByText("3 connected.")).toBeTruthy();
    disconnectAnswer = () => new Response(null, { status: 204 });
  });

  it("in the desktop app opens a provider's site in the desktop's browser", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    await openPage();
    await act(async () => {
      fireEvent.click(within(card("Spotify")).getByRole("link", { name: "Connect" }));
    });
    fireEvent.click(within(card("Spotify")).getByRole("link", { name: "Connect" }));
    const opened = bridge.calls.filter((call) => call.cmd === "plugin:opener|open_url").map((call) => new URL((call.args as { url: string }).url));
    expect(opened.map((url) => `${url.origin}${url.pathname}`)).toEqual(Array(2).fill(authorizationUrls.spotify?.split("?")[0]));
    const [first, second] = opened.map((url) => url.searchParams.get("state") ?? "");
    expect(first).toMatch(/^[0-9a-f]{64}$/);
    expect(second).not.toBe(first);
    expect(JSON.parse(localStorage.getItem("quvo_return_state_spotify") ?? "{}")).toMatchObject({ state: second });
  });
});
