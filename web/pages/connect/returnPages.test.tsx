// The return pages at "/connect/:provider": the provider's own error and a missing sign-in shown
// without a request, the code handed over once (StrictMode too) with the answer's wording, the bank
// link's start and finish, and a name that is no provider showing the connections page.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { StrictMode } from "react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import ConnectReturnPage from "./ConnectReturnPage";
import { issueReturnState, kReturnStateLifetimeMs } from "./returnState";

const left = vi.hoisted(() => ({ to: [] as string[] }));
vi.mock("../shared", async (original) => ({
  ...(await original<typeof import("../shared")>()),
  loadPage: (path: string) => left.to.push(path),
}));

interface Sent {
  method: string;
  path: string;
  authorization: string | null;
  body: unknown;
}

let sent: Sent[] = [];
let answer: (request: Sent) => Response | Promise<Response> = () => Response.json({});
let bridge: FakeBridge | undefined;

beforeEach(() => {
  sent = [];
  left.to = [];
  storeTokens("access-1", "refresh-1");
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string, init?: RequestInit) => {
      const request: Sent = {
        method: init?.method ?? "GET",
        path: new URL(url).pathname + new URL(url).search,
        authorization: new Headers(init?.headers).get("authorization"),
        body: typeof init?.body === "string" ? JSON.parse(init.body) : undefined,
      };
      sent.push(request);
      return answer(request);
    }),
  );
});
afterEach(() => {
  cleanup();
  clearTokens();
  localStorage.clear();
  vi.unstubAllGlobals();
  vi.useRealTimers();
  bridge?.uninstall();
  bridge = undefined;
});

function openAt(address: string) {
  const router = createMemoryRouter([{ path: "/connect/:provider", element: <ConnectReturnPage /> }], { initialEntries: [address] });
  render(
    <StrictMode>
      <RouterProvider router={router} />
    </StrictMode>,
  );
}

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

/** The state the page sent out with its last opening of `route`, as the return query carries it. */
const requested = (route: string) => `state=${issueReturnState(route)}`;

describe("a provider's return", () => {
  it.each([
    ["/connect/spotify?error=access_denied", true, "You declined access. Connect Spotify any time from the connections page."],
    ["/connect/slack?error=server_error&code=c", true, "Slack error: server_error"],
    ["/connect/linear", true, "No authorization code received from Linear."],
    ["/connect/github", true, "Authorization cancelled."],
    ["/connect/github?error=&code=", true, "Authorization cancelled."],
    ["/connect/github?error=bad_verification_code&code=c", true, "bad_verification_code"],
    ["/connect/notion?code=abc", false, "Not signed in. Please sign in and try again."],
    ["/connect/google?error=access_denied", false, "access_denied"],
  ])("%s (signed in: %s) shows %j and sends nothing", async (address, signedIn, message) => {
    if (!signedIn) clearTokens();
    openAt(address);
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(message);
    expect(screen.getByRole("link", { name: "Back to connections" }).getAttribute("href")).toBe("/connect");
    expect(sent).toEqual([]);
  });

  it("hands the code over once under StrictMode, with the stored token and no renewal, then leaves", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    openAt(`/connect/github?code=c%2B1&${requested("github")}`);
    expect(screen.getByRole("status").textContent).toBe("Connecting GitHub account...");
    await settle();
    expect(sent).toEqual([{ method: "POST", path: "/connect/github", authorization: "Bearer access-1", body: { code: "c+1" } }]);
    expect(screen.getByRole("status").textContent).toContain("GitHub connected.");
    expect(screen.getByText("Redirecting...")).toBeTruthy();
    expect(left.to).toEqual([]);
    await act(() => vi.advanceTimersByTimeAsync(1200));
    expect(left.to).toEqual(["/connect"]);
  });

  it.each([
    ["a refusal without an error", () => new Response("oops", { status: 500 }), "Request failed (500)"],
    ["a lapsed session, which is not renewed", () => Response.json({ detail: "expired" }, { status: 401 }), "Request failed (401)"],
    ["a refusal with its error", () => Response.json({ error: "The code has expired." }, { status: 400 }), "The code has expired."],
    ["a network failure, in the provider's words, not the engine's", () => Promise.reject(new TypeError("Load failed")), "Failed to connect GitHub. Please try again."],
    ["an abort without its reason", () => Promise.reject(new DOMException("Fetch is aborted", "AbortError")), "Failed to connect GitHub. Please try again."],
    ["a failure without a message", () => Promise.reject(new Error("")), "Failed to connect GitHub. Please try again."],
  ])("shows %s and stays", async (_, reply, message) => {
    answer = reply;
    openAt(`/connect/github?code=c1&${requested("github")}`);
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(message);
    expect(sent.map((request) => request.path)).toEqual(["/connect/github"]);
    expect(left.to).toEqual([]);
    answer = () => Response.json({});
  });

  it("abandons the code exchange after 10 seconds and says so in the provider's words", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    let signal: AbortSignal | undefined;
    const hanging = vi.fn((_url: string, init?: RequestInit) => {
      signal = init?.signal ?? undefined;
      // As the browser does: an aborted request rejects with the signal's reason.
      return new Promise<Response>((_resolve, reject) => signal?.addEventListener("abort", () => reject(signal?.reason)));
    });
    vi.stubGlobal("fetch", hanging);
    openAt(`/connect/todoist?code=t1&${requested("todoist")}`);
    await settle();
    await act(() => vi.advanceTimersByTimeAsync(9_900));
    expect(screen.getByRole("status").textContent).toBe("Connecting Todoist...");
    await act(() => vi.advanceTimersByTimeAsync(200));
    // The engine drops the abort's reason ("Fetch is aborted"); the page says it in the provider's words.
    expect(screen.getByRole("alert").textContent).toBe("Failed to connect Todoist. Please try again.");
    expect(hanging).toHaveBeenCalledTimes(1);
    answer = () => Response.json({});
  });

  it("lays a page provider's failure out on its own page, with the way back to the assistant", async () => {
    answer = () => new Response("", { status: 502 });
    openAt(`/connect/gmail?code=g1&${requested("gmail")}`);
    expect(screen.getByRole("status").textContent).toBe("Connecting your Gmail account...");
    await settle();
    expect(screen.getByRole("heading").textContent).toBe("Connection failed");
    expect(screen.getByText("Something went wrong.")).toBeTruthy();
    expect(screen.getByRole("alert").textContent).toBe("Request failed (502)");
    expect(screen.getByRole("link", { name: "Back to Quvo" }).getAttribute("href")).toBe("/talk");
    expect(screen.getByRole("link", { name: "Quvo" }).getAttribute("href")).toBe("/");
    answer = () => Response.json({});
  });

  it("shows the connections page for a name that is no provider", async () => {
    answer = () => Response.json({ connected: false });
    openAt("/connect/myspace?code=c");
    await settle();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Connections");
    expect(sent.some((request) => request.path.startsWith("/connect/"))).toBe(false);
  });
});

const kUnrequested = "This return was not started from Quvo, so nothing was connected. Connect again from the connections page.";

describe("a return the page did not ask for", () => {
  const now = Date.now();
  it.each([
    ["no state", "/connect/github?code=c1", () => undefined],
    ["a wrong state", "/connect/github?code=c1&state=forged", () => issueReturnState("github")],
    ["another provider's state", "/connect/github?code=c1&state=S", () => issueReturnState("slack")],
    ["a state past its ten minutes", "/connect/github?code=c1&state=S", () => issueReturnState("github", now - kReturnStateLifetimeMs)],
    ["a bank return without a state", "/connect/plaid?public_token=p1", () => issueReturnState("plaid")],
    ["a bank return with a wrong state", "/connect/plaid?public_token=p1&state=forged", () => issueReturnState("plaid")],
  ])("with %s exchanges nothing and says so", async (_case, address, issue) => {
    const issued = issue() ?? "";
    openAt(address.replace("state=S", `state=${issued}`));
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(kUnrequested);
    expect(screen.getByRole("link", { name: "Back to connections" }).getAttribute("href")).toBe("/connect");
    expect(sent).toEqual([]);
  });

  it("keeps the issued state through a forged return, and spends it on the real one", async () => {
    const state = issueReturnState("notion");
    openAt("/connect/notion?code=forged&state=not-it");
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(kUnrequested);
    cleanup();
    openAt(`/connect/notion?code=n1&state=${state}`);
    await settle();
    expect(sent.map((request) => request.body)).toEqual([{ code: "n1" }]);
    cleanup();
    openAt(`/connect/notion?code=n2&state=${state}`);
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(kUnrequested);
    expect(sent).toHaveLength(1);
  });
});

describe("the bank link", () => {
  it("starts once, and opens Plaid's Link in this window with the page's own address to come back to", async () => {
    answer = () => Response.json({ link_token: "link-sandbox-1" });
    const assign = vi.fn();
    vi.stubGlobal("location", { ...window.location, href: "http://localhost:3000/connect/plaid?from=menu", assign });
    openAt("/connect/plaid");
    expect(screen.getByRole("status").textContent).toBe("Preparing bank connection...");
    await settle();
    expect(sent).toEqual([{ method: "POST", path: "/connect/plaid", authorization: "Bearer access-1", body: undefined }]);
    expect(screen.getByText("Connect your bank account to let Quvo read your transactions and balances.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Connect your bank" }));
    expect(assign).toHaveBeenCalledWith(
      expect.stringMatching(
        /^https:\/\/cdn\.plaid\.com\/link\/v2\/stable\/link\.html\?token=link-sandbox-1&redirect_uri=http%3A%2F%2Flocalhost%3A3000%2Fconnect%2Fplaid&state=[0-9a-f]{64}$/,
      ),
    );
  });

  it("in the desktop app opens Link in the desktop's browser, coming back by the app's link", async () => {
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    answer = () => Response.json({ link_token: "link-sandbox-2" });
    openAt("/connect/plaid");
    fireEvent.click(await screen.findByRole("button", { name: "Connect your bank" }));
    const opened = bridge.calls.filter((call) => call.cmd === "plugin:opener|open_url").map((call) => (call.args as { url: string }).url);
    expect(opened).toEqual([
      expect.stringMatching(/^https:\/\/cdn\.plaid\.com\/link\/v2\/stable\/link\.html\?token=link-sandbox-2&redirect_uri=quvo%3A%2F%2Fconnect%2Fplaid&state=/),
    ]);
  });

  it("finishes only the link it opened: the state that came back with it, once", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    bridge = installFakeBridge();
    bridge.handle("plugin:opener|open_url", () => null);
    answer = (request) => Response.json(request.method === "POST" ? { link_token: "link-sandbox-3" } : { connected: true });
    openAt("/connect/plaid");
    fireEvent.click(await screen.findByRole("button", { name: "Connect your bank" }));
    const link = new URL((bridge.calls.find((call) => call.cmd === "plugin:opener|open_url")?.args as { url: string }).url);
    cleanup();
    const back = `/connect/plaid?public_token=p3&state=${link.searchParams.get("state") ?? ""}`;
    openAt(back);
    await settle();
    expect(screen.getByRole("status").textContent).toContain("Bank connected.");
    cleanup();
    openAt(back);
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(kUnrequested);
    expect(sent.filter((request) => request.method === "GET").map((request) => request.path)).toEqual(["/connect/plaid?public_token=p3"]);
  });

  it("hands Plaid's public token over once and goes on to the assistant", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    answer = () => Response.json({ connected: true });
    openAt(`/connect/plaid?public_token=public%20sandbox%2B1&${requested("plaid")}`);
    expect(screen.getByRole("status").textContent).toBe("Connecting your bank...");
    await settle();
    expect(sent.map((request) => `${request.method} ${request.path}`)).toEqual(["GET /connect/plaid?public_token=public%20sandbox%2B1"]);
    expect(screen.getByRole("status").textContent).toContain("Bank connected.");
    await act(() => vi.advanceTimersByTimeAsync(1200));
    expect(left.to).toEqual(["/talk"]);
  });

  it.each([
    ["/connect/plaid", () => Response.json({ expiration: "soon" }), "Failed to initialize bank connection. Please try again."],
    ["/connect/plaid", () => Promise.reject(new TypeError("Load failed")), "Failed to initialize bank connection. Please try again."],
    ["/connect/plaid?public_token=expired", () => Response.json({ error: "expired" }, { status: 400 }), "Failed to connect your bank. Please try again."],
  ])("%s shows its fixed failure", async (address, reply, message) => {
    answer = reply;
    openAt(address.includes("?") ? `${address}&${requested("plaid")}` : address);
    await settle();
    expect(screen.getByRole("alert").textContent).toBe(message);
    answer = () => Response.json({});
  });

  it("asks a signed-out visitor to sign in and sends nothing", async () => {
    clearTokens();
    openAt("/connect/plaid?public_token=p1");
    await settle();
    expect(screen.getByRole("alert").textContent).toBe("Not signed in. Please sign in and try again.");
    expect(sent).toEqual([]);
  });
});
