// The integrations area: consent pages that send the browser back where the page can be reached,
// the code exchange and the statuses it leaves, disconnect, and the bank link through Plaid's pages.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";

const live = signedInStandin();
const call = (method: string, path: string, body?: unknown, token: string | null = live.session.access_token) =>
  send(live.standin, method, path, body, token ?? undefined);

// The links of a stand-in HTML page, as a browser would follow them.
async function linksOf(response: Response): Promise<Record<string, string>> {
  const page = await response.text();
  const links: Record<string, string> = {};
  for (const match of page.matchAll(/<a class="(\w+)" href="([^"]+)">/g)) links[match[1] ?? ""] = (match[2] ?? "").replaceAll("&amp;", "&");
  return links;
}

async function authorizationUrls(origin?: string): Promise<Record<string, string>> {
  const headers: Record<string, string> = { Authorization: `Bearer ${live.session.access_token}` };
  if (origin) headers.Origin = origin;
  const response = await fetch(`${live.standin.base}/integrations/oauth-urls`, { headers });
  expect(response.status).toBe(200);
  return (await response.json()) as Record<string, string>;
}

describe("authorization", () => {
  it.each([
    ["the desktop app", "quvo-app://localhost", "quvo://connect/github"],
    ["a loopback browser page", "http://127.0.0.1:5173", "http://127.0.0.1:5173/connect/github"],
    ["a page of any other origin", "https://elsewhere.example", "quvo://connect/github"],
  ])("sends %s back to where it can be reached, with a code or the decline", async (_, origin, returnTo) => {
    const urls = await authorizationUrls(origin);
    expect(Object.keys(urls).sort()).toEqual(["github", "google", "linear", "microsoft", "notion", "slack", "spotify", "todoist"]);
    const state = "the app's s+t/ate";
    const links = await linksOf(await fetch(`${urls.github ?? ""}&state=${encodeURIComponent(state)}`));
    const start = `^${returnTo.replace(/[.?/]/g, "\\$&")}`;
    const echoed = new URLSearchParams({ state }).toString().replace(/[+]/g, "\\+");
    expect(links.agree).toMatch(new RegExp(`${start}\\?code=code-\\d+&${echoed}$`));
    expect(links.decline).toMatch(new RegExp(`${start}\\?error=access_denied&${echoed}$`));
  });

  it("sends no state back when the app sent none", async () => {
    const links = await linksOf(await fetch((await authorizationUrls()).github ?? ""));
    expect(new URL(links.agree ?? "").searchParams.has("state")).toBe(false);
    expect(new URL(links.decline ?? "").searchParams.has("state")).toBe(false);
  });

  it("refuses a consent page for a request it never made, or for another provider", async () => {
    const urls = await authorizationUrls();
    const request = new URL(urls.github ?? "").searchParams.get("request") ?? "";
    expect((await fetch(`${live.standin.base}/integrations/consent/github?request=forged`)).status).toBe(400);
    expect((await fetch(`${live.standin.base}/integrations/consent/slack?request=${request}`)).status).toBe(400);
    live.standin.clock.advance(11 * 60 * 1000);
    expect((await fetch(urls.github ?? "")).status).toBe(400);
  });

  it("connects on any code, reports each account its own way, and disconnects", async () => {
    for (const provider of ["github", "gmail", "notion"]) {
      expect((await call("POST", `/connect/${provider}`, { code: "c-1" })).status).toBe(200);
    }
    const statuses = await Promise.all(
      ["github", "google", "notion", "slack"].map(async (id) => (await call("GET", `/integrations/${id}/status`)).json()),
    );
    expect(statuses).toEqual([
      { connected: true, login: "quvo-user-1" },
      { connected: true, display: "quvo-user-1@gmail.com" },
      { connected: true, display_name: "Stand-in user" },
      { connected: false },
    ]);
    expect((await call("DELETE", "/integrations/github/disconnect")).status).toBe(204);
    expect(await (await call("GET", "/integrations/github/status")).json()).toEqual({ connected: false });
  });

  it.each([
    ["an expired code", "/connect/github", { code: "expired" }, true, 400, "The authorization code has expired. Please connect again."],
    ["no code", "/connect/github", {}, true, 400, "No authorization code was sent."],
    ["an unknown provider", "/connect/myspace", { code: "c" }, true, 404, 'Unknown provider "myspace"'],
    ["no session", "/connect/github", { code: "c" }, false, 401, undefined],
  ])("refuses %s with its error, connecting nothing", async (_, path, body, signedIn, status, error) => {
    const response = await call("POST", path, body, signedIn ? live.session.access_token : null);
    expect(response.status).toBe(status);
    if (error !== undefined) expect(await response.json()).toEqual({ error });
    expect(live.standin.server.services.state.integrations).toEqual([]);
  });
});

describe("the bank link", () => {
  async function linkPage(redirectUri: string, token?: string, state?: string): Promise<Response> {
    const linkToken = token ?? ((await (await call("POST", "/connect/plaid")).json()) as { link_token: string }).link_token;
    const query = `token=${encodeURIComponent(linkToken)}&redirect_uri=${encodeURIComponent(redirectUri)}`;
    const given = state === undefined ? "" : `&state=${encodeURIComponent(state)}`;
    return fetch(`${live.standin.base}/link/v2/stable/link.html?${query}${given}`);
  }

  it("starts, shows Link, returns with a public token and the app's state, and finishes", async () => {
    const links = await linksOf(await linkPage("quvo://connect/plaid", undefined, "s-1"));
    const publicToken = new URL(links.agree ?? "").searchParams.get("public_token") ?? "";
    expect(links.agree).toBe(`quvo://connect/plaid?public_token=${publicToken}&state=s-1`);
    const finished = await call("GET", `/connect/plaid?public_token=${encodeURIComponent(publicToken)}`);
    expect(finished.status).toBe(200);
    expect(await finished.json()).toMatchObject({ connected: true, institution: { name: "Stand-in Community Bank" } });
    expect(live.standin.server.services.state.integrations).toMatchObject([{ provider: "plaid" }]);
  });

  it.each([
    ["an unregistered return", "https://elsewhere.example/connect/plaid", undefined],
    ["a return with a query of its own", "http://127.0.0.1:5173/connect/plaid?next=x", undefined],
    ["a link token it never issued", "quvo://connect/plaid", "link-forged"],
  ])("refuses to show Link for %s", async (_, redirectUri, token) => {
    expect((await linkPage(redirectUri, token)).status).toBe(400);
  });

  it.each([
    ["an expired public token", "?public_token=expired", "The public token has expired. Link your bank again."],
    ["no public token", "", "No public token was sent."],
  ])("refuses to finish with %s", async (_, query, error) => {
    const response = await call("GET", `/connect/plaid${query}`);
    expect(response.status).toBe(400);
    expect(await response.json()).toEqual({ error });
  });
});
