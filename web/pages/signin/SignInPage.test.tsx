// Sign-in by phone code, e-mail link and passkey, the callback's steps, and the address the page opened at.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { StrictMode } from "react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { configureApiBases, storeTokens } from "../../api";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { jwt } from "../../test/fakeServer";
import { dismissedSheets, dismissNextSheet } from "../../test/passkeySheets";
import { rememberLinkRequest } from "./linkRequest";
import { loadPage } from "../shared/pageLoad/loadPage";
import SignInPage from "./SignInPage";

const seams = vi.hoisted(() => ({
  track: vi.fn() as ((name: string, properties: Record<string, string>) => void) | undefined,
  getSessionId: (() => "session-1") as (() => string) | undefined,
  getDeviceId: (() => "device-1") as (() => string) | undefined,
  deriveCipherKey: vi.fn(() => Promise.resolve()) as ((token: string) => Promise<void>) | undefined,
  setMeta: vi.fn(() => Promise.resolve()) as ((key: string, value: string) => Promise<void>) | undefined,
}));
vi.mock("./signInSeams", () => seams);
vi.mock("../shared/pageLoad/loadPage", () => ({ loadPage: vi.fn() }));

const base = "https://main.test";

interface Sent {
  method: string;
  path: string;
  authorization: string | null;
  body: unknown;
}

type Answer = { status?: number; body?: unknown } | "network failure";

// The server: answers by "METHOD /path" (the query cut off) and remembers what it was sent.
function serve(answers: Record<string, Answer | Answer[]>) {
  const sent: Sent[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string, init?: RequestInit) => {
      const path = url.slice(base.length);
      const method = init?.method ?? "GET";
      const headers = new Headers(init?.headers);
      sent.push({
        method,
        path,
        authorization: headers.get("authorization"),
        body: typeof init?.body === "string" ? JSON.parse(init.body) : undefined,
      });
      const planned = answers[`${method} ${path.split("?")[0]}`];
      const answer = Array.isArray(planned) ? planned.shift() : planned;
      if (answer === undefined) return new Response(JSON.stringify({ error: "not planned" }), { status: 404 });
      if (answer === "network failure") throw new TypeError("Failed to fetch");
      return new Response(answer.body === undefined ? "" : JSON.stringify(answer.body), { status: answer.status ?? 200 });
    }),
  );
  const bodyOf = (method: string, path: string) => sent.find((r) => r.method === method && r.path.startsWith(path))?.body;
  return { sent, bodyOf };
}

const tokens = { access_token: "access-1", refresh_token: "refresh-1" };

function openPage(address: string) {
  const page = { element: <SignInPage /> };
  const router = createMemoryRouter(
    [
      { path: "/signin", ...page },
      { path: "/auth/callback", ...page },
      { path: "/legal/*", element: <p>legal</p> },
    ],
    { initialEntries: [address] },
  );
  render(
    <StrictMode>
      <RouterProvider router={router} />
    </StrictMode>,
  );
}

const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;
const type = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
const title = () => screen.getByRole("heading", { level: 1 }).textContent;

async function reachCodeStep(number = "555 000 1234") {
  type("Phone number", number);
  fireEvent.click(button("Continue"));
  await screen.findByText("Enter your code.");
}

beforeAll(() => configureApiBases({ main: base }));
beforeEach(() => {
  localStorage.clear();
  document.cookie = "quvo_token=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT";
  vi.mocked(loadPage).mockClear();
  seams.track = vi.fn();
  seams.getSessionId = () => "session-1";
  seams.getDeviceId = () => "device-1";
  seams.deriveCipherKey = vi.fn(() => Promise.resolve());
  seams.setMeta = vi.fn(() => Promise.resolve());
  vi.spyOn(navigator, "languages", "get").mockReturnValue(["en-US"]);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("sign-in by phone code", () => {
  it("sends the code, verifies it, keeps the session and leaves for the talk screen", async () => {
    localStorage.setItem("quvo_referral_code", "friend-7");
    const server = serve({ "POST /auth/phone/start": { body: { ok: true } }, "POST /auth/phone/verify": { body: tokens } });
    openPage("/signin");
    expect(title()).toBe("Welcome back.");
    await reachCodeStep();

    expect(server.bodyOf("POST", "/auth/phone/start")).toEqual({ phone: "+15550001234", device_fp: "device-1" });
    // The number is isolated left to right, so that a right-to-left sentence keeps its order.
    const sentence = screen.getByText((_, element) => element?.tagName === "P" && element.textContent === "Sent to +15550001234.");
    expect(sentence.querySelector("bdi[dir=ltr]")?.textContent).toBe("+15550001234");
    expect(screen.queryByRole("tab")).toBeNull();
    type("Verification code", "12 34-56 78");
    expect((screen.getByLabelText("Verification code") as HTMLInputElement).value).toBe("123456");
    fireEvent.click(button("Sign in"));

    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/talk"));
    expect(server.bodyOf("POST", "/auth/phone/verify")).toEqual({
      phone: "+15550001234",
      code: "123456",
      session_id: "session-1",
      user_region: "US",
      referral_code: "friend-7",
      device_fp: "device-1",
    });
    expect(localStorage.getItem("quvo_token")).toBe("access-1");
    expect(localStorage.getItem("quvo_refresh_token")).toBe("refresh-1");
    expect(seams.track).toHaveBeenCalledWith("user_signed_in", { redirect: "/talk", session_id: "session-1" });
    expect(loadPage).toHaveBeenCalledTimes(1);
  });

  it("keeps the number and the code from being sent too short", async () => {
    serve({ "POST /auth/phone/start": { body: {} } });
    openPage("/signin");
    type("Phone number", "5550");
    expect(button("Continue").disabled).toBe(true);
    type("Phone number", "55500");
    expect(button("Continue").disabled).toBe(false);
    fireEvent.click(button("Continue"));
    await screen.findByText("Enter your code.");
    type("Verification code", "123");
    expect(button("Sign in").disabled).toBe(true);
    type("Verification code", "1234");
    expect(button("Sign in").disabled).toBe(false);
  });

  it("asks consent in a consent region, forgets the tick with the country and sends when it was given", async () => {
    const server = serve({ "POST /auth/phone/start": { body: {} }, "POST /auth/phone/verify": { body: tokens } });
    openPage("/signin");
    expect(screen.queryByRole("checkbox")).toBeNull();
    fireEvent.change(screen.getByLabelText("Country code"), { target: { value: "DE" } });
    type("Phone number", "30 1234567");
    expect(button("Continue").disabled).toBe(true);
    fireEvent.click(screen.getByRole("checkbox"));
    expect(button("Continue").disabled).toBe(false);
    fireEvent.change(screen.getByLabelText("Country code"), { target: { value: "FR" } });
    expect((screen.getByRole("checkbox") as HTMLInputElement).checked).toBe(false);
    fireEvent.click(screen.getByRole("checkbox"));
    await reachCodeStep("6 12 34 56 78");
    type("Verification code", "123456");
    fireEvent.click(button("Sign in"));
    await waitFor(() => expect(loadPage).toHaveBeenCalled());
    const verified = server.bodyOf("POST", "/auth/phone/verify") as Record<string, string>;
    expect(verified).toMatchObject({ phone: "+33612345678", user_region: "FR" });
    expect(new Date(verified.consent_at ?? "").getTime()).not.toBeNaN();
  });

  it("shows the server's refusal, frees the form and goes back to the number with Change", async () => {
    serve({
      "POST /auth/phone/start": { body: {} },
      "POST /auth/phone/verify": [{ status: 400, body: { error: "Incorrect code" } }, "network failure"],
    });
    openPage("/signin");
    await reachCodeStep();
    type("Verification code", "000000");
    fireEvent.click(button("Sign in"));
    expect(await screen.findByText("Incorrect code. Try again.")).toBeTruthy();
    expect(button("Sign in").disabled).toBe(false);
    fireEvent.click(button("Sign in"));
    expect(await screen.findByText("Sign-in failed. Please try again.")).toBeTruthy();
    fireEvent.click(button("Change"));
    expect(title()).toBe("Welcome back.");
    expect(screen.queryByRole("alert")).toBeNull();
    expect((screen.getByLabelText("Phone number") as HTMLInputElement).value).toBe("555 000 1234");
    expect(loadPage).not.toHaveBeenCalled();
  });

  it.each([
    [{ status: 400, body: { error: "Invalid phone number" } }, "Invalid phone number. Include country code, e.g. +1 555 000 0000."],
    [{ status: 500 }, "Could not send code"],
    ["network failure" as const, "Could not send code"],
  ])("shows %j from the code request as %j", async (answer, line) => {
    serve({ "POST /auth/phone/start": answer });
    openPage("/signin");
    type("Phone number", "555 000 1234");
    fireEvent.click(button("Continue"));
    expect((await screen.findByRole("alert")).textContent).toBe(line);
    expect(button("Continue").disabled).toBe(false);
  });

  it("leaves out the fields of modules that have nothing to give", async () => {
    seams.getSessionId = undefined;
    seams.getDeviceId = () => "";
    seams.track = undefined;
    const server = serve({ "POST /auth/phone/start": { body: {} }, "POST /auth/phone/verify": { body: tokens } });
    openPage("/signin");
    await reachCodeStep();
    type("Verification code", "123456");
    fireEvent.click(button("Sign in"));
    await waitFor(() => expect(loadPage).toHaveBeenCalled());
    expect(server.bodyOf("POST", "/auth/phone/start")).toEqual({ phone: "+15550001234" });
    expect(server.bodyOf("POST", "/auth/phone/verify")).toEqual({ phone: "+15550001234", code: "123456", user_region: "US" });
  });
});

describe("the address the page was opened at", () => {
  it.each([
    ["/signin?redirect=/account", "/account"],
    ["/signin?redirect=https://evil.example/account", "/talk"],
    ["/signin?redirect=//evil.example", "/talk"],
  ])("%s leads to %s after sign-in", async (address, destination) => {
    serve({ "POST /auth/phone/start": { body: {} }, "POST /auth/phone/verify": { body: tokens } });
    openPage(address);
    await reachCodeStep();
    type("Verification code", "123456");
    fireEvent.click(button("Sign in"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith(destination));
  });

  it("keeps a referral code trimmed and sends it with the next verification", async () => {
    const server = serve({ "POST /auth/phone/start": { body: {} }, "POST /auth/phone/verify": { body: tokens } });
    openPage("/signin?ref=%20abc%20def%20");
    expect(localStorage.getItem("quvo_referral_code")).toBe("abc def");
    await reachCodeStep();
    type("Verification code", "123456");
    fireEvent.click(button("Sign in"));
    await waitFor(() => expect(loadPage).toHaveBeenCalled());
    expect(server.bodyOf("POST", "/auth/phone/verify")).toMatchObject({ referral_code: "abc def" });
  });

  it("sends a visitor who is signed in on at once, with the cookie written again", async () => {
    serve({});
    storeTokens("stored-access", "stored-refresh");
    document.cookie = "quvo_token=; path=/; expires=Thu, 01 Jan 1970 00:00:00 GMT";
    openPage("/signin?redirect=/see");
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/see"));
    expect(document.cookie).toContain("quvo_token=stored-access");
    expect(loadPage).toHaveBeenCalledTimes(1);
  });

  it("follows a sign-in in another tab", async () => {
    serve({});
    openPage("/signin");
    expect(loadPage).not.toHaveBeenCalled();
    localStorage.setItem("quvo_token", "from-another-tab");
    act(() => {
      window.dispatchEvent(new Event("storage"));
    });
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/talk"));
  });
});

describe("sign-in by e-mail link", () => {
  it("sends the link and shows where it went, and goes back for another address", async () => {
    const server = serve({ "POST /auth/magic-link": { body: { ok: true } } });
    openPage("/signin");
    fireEvent.click(screen.getByRole("tab", { name: "Email" }));
    expect(button("Send link").disabled).toBe(true);
    type("Email address", "  ada@example.com ");
    fireEvent.click(button("Send link"));
    expect(await screen.findByText("Check your inbox.")).toBeTruthy();
    expect(server.bodyOf("POST", "/auth/magic-link")).toEqual({ email: "ada@example.com" });
    expect(screen.getByText("ada@example.com").tagName).toBe("STRONG");
    expect(screen.getByText("Click the link in your email to sign in. You can close this tab.")).toBeTruthy();
    fireEvent.click(button("Use a different email"));
    expect(title()).toBe("Welcome back.");
    expect(button("Send link")).toBeTruthy();
  });

  it.each([
    [{ status: 400, body: { error: "Invalid email address" } }, "Invalid email address"],
    [{ status: 502, body: {} }, "Failed to send link. Try again."],
  ])("shows the refusal %j as %j", async (answer, line) => {
    serve({ "POST /auth/magic-link": answer });
    openPage("/signin");
    fireEvent.click(screen.getByRole("tab", { name: "Email" }));
    type("Email address", "ada@example.com");
    fireEvent.click(button("Send link"));
    expect((await screen.findByRole("alert")).textContent).toBe(line);
  });

  it("clears the error and resets the other method when the tab changes", async () => {
    serve({ "POST /auth/phone/start": { status: 429, body: { error: "Too many requests" } } });
    openPage("/signin");
    type("Phone number", "555 000 1234");
    fireEvent.click(button("Continue"));
    expect((await screen.findByRole("alert")).textContent).toBe("Too many attempts. Wait a few minutes.");
    fireEvent.click(screen.getByRole("tab", { name: "Email" }));
    expect(screen.queryByRole("alert")).toBeNull();
    fireEvent.click(screen.getByRole("tab", { name: "Phone" }));
    expect((screen.getByLabelText("Phone number") as HTMLInputElement).value).toBe("555 000 1234");
  });
});

describe("the sign-in callback of a link this device asked for", () => {
  const link = (hasPhone: boolean, hasName: boolean) => ({
    body: { access_token: "link-access", refresh_token: "link-refresh", has_phone: hasPhone, has_name: hasName },
  });
  // The link's account, as the server names it to the link's own session.
  const asked = { "GET /user/me": { body: { email: "ada@example.com" } } };

  beforeEach(() => rememberLinkRequest(" Ada@example.com"));

  it("verifies the link once, keeps the tokens without the cookie and leaves for a complete account", async () => {
    const server = serve({ ...asked, "GET /auth/magic-link/verify": link(true, true) });
    openPage("/auth/callback?token=a%2Bb&redirect=/account");
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/account"));
    expect(server.sent.map((request) => [request.path, request.authorization])).toEqual([
      ["/auth/magic-link/verify?token=a%2Bb", null],
      ["/user/me", "Bearer link-access"],
    ]);
    expect(localStorage.getItem("quvo_token")).toBe("link-access");
    expect(localStorage.getItem("quvo_refresh_token")).toBe("link-refresh");
    expect(document.cookie).not.toContain("link-access");
    expect(seams.deriveCipherKey).toHaveBeenCalledWith("link-access");
  });

  it("adds a phone to an account without one, as that account, and then signs in", async () => {
    seams.deriveCipherKey = vi.fn(() => Promise.reject(new Error("no subtle crypto")));
    const server = serve({
      ...asked,
      "GET /auth/magic-link/verify": link(false, true),
      "POST /auth/phone/start": { body: {} },
      "POST /auth/phone/verify": { body: { access_token: "phone-access", refresh_token: "phone-refresh" } },
    });
    openPage("/auth/callback?token=t1");
    expect(await screen.findByText("One more step.")).toBeTruthy();
    expect(screen.getByText("Add your phone number to secure your account.")).toBeTruthy();
    expect(screen.queryByRole("tab")).toBeNull();
    await reachCodeStep();
    expect(screen.queryByRole("button", { name: "Change" })).toBeNull();
    type("Verification code", "123456");
    fireEvent.click(button("Sign in"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/talk"));
    const phoneCalls = server.sent.filter((request) => request.path.startsWith("/auth/phone/"));
    expect(phoneCalls.map((request) => request.authorization)).toEqual(["Bearer link-access", "Bearer link-access"]);
    expect(localStorage.getItem("quvo_token")).toBe("phone-access");
    expect(loadPage).toHaveBeenCalledTimes(1);
  });

  it("is not cut short by a token that shows up while it asks for more", async () => {
    serve({ ...asked, "GET /auth/magic-link/verify": link(false, true) });
    openPage("/auth/callback?token=t1");
    await screen.findByText("One more step.");
    act(() => {
      window.dispatchEvent(new Event("storage"));
    });
    expect(title()).toBe("One more step.");
    expect(loadPage).not.toHaveBeenCalled();
  });

  // The link's session set-up waits on the at-rest key until the test lets it finish.
  function holdCipherKey(): () => void {
    let finish = () => {};
    seams.deriveCipherKey = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    return () => finish();
  }

  it("does not leave while the link's session is being set up", async () => {
    const finishKey = holdCipherKey();
    serve({ ...asked, "GET /auth/magic-link/verify": link(false, true) });
    openPage("/auth/callback?token=t1");
    await waitFor(() => expect(seams.deriveCipherKey).toHaveBeenCalled());
    // The kept tokens are visible to a render that happens before the follow-up step is known.
    act(() => {
      window.dispatchEvent(new Event("storage"));
    });
    expect(loadPage).not.toHaveBeenCalled();
    act(() => finishKey());
    expect(await screen.findByText("One more step.")).toBeTruthy();
    expect(loadPage).not.toHaveBeenCalled();
  });

  it("keeps the link's tokens but goes nowhere once the page is closed during the check", async () => {
    const finishKey = holdCipherKey();
    serve({ ...asked, "GET /auth/magic-link/verify": link(true, true) });
    openPage("/auth/callback?token=t1&redirect=/account");
    await waitFor(() => expect(seams.deriveCipherKey).toHaveBeenCalled());
    cleanup();
    await act(async () => {
      finishKey();
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    expect(localStorage.getItem("quvo_token")).toBe("link-access");
    expect(loadPage).not.toHaveBeenCalled();
  });

  it("asks for a name, saves it and keeps the first name in the local store", async () => {
    const server = serve({ ...asked, "GET /auth/magic-link/verify": link(true, false), "PATCH /auth/name": { body: { ok: true } } });
    openPage("/auth/callback?token=t1&redirect=/account");
    expect(await screen.findByText("What's your name?")).toBeTruthy();
    expect(screen.getByText("Almost there")).toBeTruthy();
    expect(screen.getByText("Tell us what to call you.")).toBeTruthy();
    expect(button("Continue").disabled).toBe(true);
    type("First name", "  Ada ");
    type("Last name", " Lovelace ");
    fireEvent.click(button("Continue"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/account"));
    expect(server.bodyOf("PATCH", "/auth/name")).toEqual({ first_name: "Ada", last_name: "Lovelace" });
    expect(seams.setMeta).toHaveBeenCalledWith("user_name", "Ada");
  });

  it("shows a failed name save and lets it be tried again", async () => {
    serve({ ...asked, "GET /auth/magic-link/verify": link(true, false), "PATCH /auth/name": { status: 500, body: {} } });
    openPage("/auth/callback?token=t1");
    await screen.findByText("What's your name?");
    type("First name", "Ada");
    fireEvent.click(button("Continue"));
    expect((await screen.findByRole("alert")).textContent).toBe("Failed to save name. Try again.");
    expect(button("Continue").disabled).toBe(false);
  });

  it.each([
    [{ status: 401, body: { error: "Sign-in link invalid or expired." } }, "Sign-in link invalid or expired."],
    [{ status: 410, body: { error: "This link was already used" } }, "This link was already used"],
    ["network failure" as const, "Sign-in link invalid or expired."],
  ])("on the refusal %j shows %j on the e-mail tab", async (answer, line) => {
    serve({ ...asked, "GET /auth/magic-link/verify": answer });
    openPage("/auth/callback?token=spent");
    expect((await screen.findByRole("alert")).textContent).toBe(line);
    expect(screen.getByRole("tab", { name: "Email" }).getAttribute("aria-selected")).toBe("true");
    expect(screen.getByLabelText("Email address")).toBeTruthy();
    expect(localStorage.getItem("quvo_token")).toBeNull();
  });
});

describe("a sign-in link this device did not ask for, opened signed out", () => {
  const link = { body: { access_token: "link-access", refresh_token: "link-refresh", has_phone: true, has_name: true } };
  const ofAccount = (answer: Answer) => ({ "GET /auth/magic-link/verify": link, "GET /user/me": answer });

  async function asked(answer: Answer = { body: { email: "mallory@example.org" } }) {
    serve(ofAccount(answer));
    openPage("/auth/callback?token=forged&redirect=/account");
    await waitFor(() => expect(title()).toMatch(/^Sign in as /));
  }

  const keptNothing = () => {
    expect([localStorage.getItem("quvo_token"), localStorage.getItem("quvo_refresh_token")]).toEqual([null, null]);
    expect(seams.deriveCipherKey).not.toHaveBeenCalled();
    expect(loadPage).not.toHaveBeenCalled();
  };

  it("names the account, keeps nothing while it asks, and has \"Don't sign in\" as the default", async () => {
    await asked();
    expect(title()).toBe("Sign in as mallory@example.org?");
    expect(document.activeElement).toBe(button("Don't sign in"));
    act(() => {
      window.dispatchEvent(new Event("storage"));
    });
    keptNothing();
  });

  it("stays signed out on \"Don't sign in\" and offers its own sign-in again", async () => {
    await asked();
    fireEvent.click(button("Don't sign in"));
    expect(title()).toBe("Welcome back.");
    expect(button("Continue")).toBeTruthy();
    keptNothing();
  });

  it("signs in as the link's account only on \"Sign in\"", async () => {
    await asked();
    fireEvent.click(button("Sign in"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/account"));
    expect(localStorage.getItem("quvo_token")).toBe("link-access");
    expect(seams.deriveCipherKey).toHaveBeenCalledWith("link-access");
  });

  it("says so when the server cannot name the account", async () => {
    await asked("network failure");
    expect(title()).toBe("Sign in as an unknown account?");
    keptNothing();
  });

  const kMinute = 60_000;
  it.each([
    ["a link asked for another address", "ada@example.com", 0],
    ["a link asked for longer ago than a link lives", "mallory@example.org", 16 * kMinute],
  ])("asks for %s", async (_, address, age) => {
    rememberLinkRequest(address, Date.now() - age);
    await asked();
    keptNothing();
  });

  // Each would read as the address asked for, or fold into it when compared.
  it.each([
    ["a Cyrillic \u0456", "ana@\u0456nbox.org", "ana@[U+0456]nbox.org"],
    ["a zero-width space at the end", "ana@inbox.org\u200b", "ana@inbox.org[U+200B]"],
    ["a right-to-left override", "ana@\u202egro.xobni", "ana@[U+202E]gro.xobni"],
    ["a Kelvin sign that folds into k", "\u212Aim@inbox.org", "[U+212A]im@inbox.org"],
  ])("asks about a link for a look-alike with %s, and shows the address as different", async (_case, lookAlike, shown) => {
    rememberLinkRequest(lookAlike === "\u212Aim@inbox.org" ? "kim@inbox.org" : "ana@inbox.org");
    await asked({ body: { email: lookAlike } });
    expect(title()).toBe(`Sign in as ${shown}?`);
    keptNothing();
  });

  it("asks for the next link once the one asked for was used", async () => {
    rememberLinkRequest("mallory@example.org");
    serve(ofAccount({ body: { email: "mallory@example.org" } }));
    openPage("/auth/callback?token=asked");
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/talk"));
    cleanup();
    localStorage.removeItem("quvo_token");
    vi.mocked(loadPage).mockClear();
    await asked();
  });

  it("remembers a link sent from this page, so that link signs in at once", async () => {
    serve({ "POST /auth/magic-link": { body: { ok: true } } });
    openPage("/signin");
    fireEvent.click(screen.getByRole("tab", { name: "Email" }));
    type("Email address", "Mallory@example.org ");
    fireEvent.click(button("Send link"));
    await screen.findByText("Check your inbox.");
    cleanup();
    serve(ofAccount({ body: { email: "mallory@example.org" } }));
    openPage("/auth/callback?token=asked");
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/talk"));
    expect(localStorage.getItem("quvo_token")).toBe("link-access");
  });
});

describe("a sign-in link for another account than the one signed in here", () => {
  const signedIn = jwt({ sub: "user-1", exp: 4_102_444_800 });
  const linkFor = (sub: string) => ({
    body: { access_token: jwt({ sub, exp: 4_102_444_800 }), refresh_token: `${sub}-refresh`, has_phone: true, has_name: true },
  });
  // The account the link is for is asked first (with the link's session), then the one signed in here.
  const accounts = (link: Answer, current: Answer) => ({ "GET /user/me": [link, current] });

  beforeEach(() => {
    storeTokens(signedIn, "user-1-refresh");
    vi.mocked(loadPage).mockClear();
  });

  async function askedToSwitch(answers: Record<string, Answer | Answer[]>) {
    const server = serve({ "GET /auth/magic-link/verify": linkFor("user-2"), ...answers });
    openPage("/auth/callback?token=attacker-token&redirect=/account");
    expect(await screen.findByText("Switch account?")).toBeTruthy();
    return server;
  }

  it("changes nothing until the person answers, and says which accounts are meant", async () => {
    const server = await askedToSwitch(accounts({ body: { email: "mallory@example.org" } }, { body: { email: "ada@example.org" } }));
    expect(screen.getByText("mallory@example.org").closest("p")?.textContent).toBe("This sign-in link is for mallory@example.org.");
    expect(screen.getByText("ada@example.org").closest("p")?.textContent).toBe("You are signed in as ada@example.org.");
    const [linkAsked, currentAsked] = server.sent.filter((request) => request.path === "/user/me");
    expect(linkAsked?.authorization).toBe(`Bearer ${linkFor("user-2").body.access_token}`);
    expect(currentAsked?.authorization).toBe(`Bearer ${signedIn}`);
    act(() => {
      window.dispatchEvent(new Event("storage"));
    });
    expect(loadPage).not.toHaveBeenCalled();
    expect(localStorage.getItem("quvo_token")).toBe(signedIn);
    expect(localStorage.getItem("quvo_refresh_token")).toBe("user-1-refresh");
    expect(seams.deriveCipherKey).not.toHaveBeenCalled();
  });

  it("stays signed in as before on \"Stay signed in\"", async () => {
    await askedToSwitch(accounts({ body: { email: "mallory@example.org" } }, { body: { email: "ada@example.org" } }));
    fireEvent.click(button("Stay signed in"));
    expect(loadPage).toHaveBeenCalledWith("/account");
    expect(localStorage.getItem("quvo_token")).toBe(signedIn);
    expect(seams.deriveCipherKey).not.toHaveBeenCalled();
  });

  it("takes the link's session only on \"Switch account\"", async () => {
    await askedToSwitch(accounts({ body: { phone_number: "+15550100002" } }, { status: 500 }));
    expect(screen.getByText("+15550100002")).toBeTruthy();
    expect(screen.queryByText(/You are signed in as/)).toBeNull();
    fireEvent.click(button("Switch account"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/account"));
    expect(localStorage.getItem("quvo_token")).toBe(linkFor("user-2").body.access_token);
    expect(localStorage.getItem("quvo_refresh_token")).toBe("user-2-refresh");
    expect(seams.deriveCipherKey).toHaveBeenCalledWith(linkFor("user-2").body.access_token);
  });

  it("names no account the server cannot tell", async () => {
    await askedToSwitch(accounts("network failure", "network failure"));
    expect(screen.getByText("This sign-in link is for another account.")).toBeTruthy();
    expect(localStorage.getItem("quvo_token")).toBe(signedIn);
  });

  it("asks nothing for a link of the account already signed in here", async () => {
    serve({ "GET /auth/magic-link/verify": linkFor("user-1") });
    openPage("/auth/callback?token=own-token");
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/talk"));
    expect(screen.queryByText("Switch account?")).toBeNull();
    expect(localStorage.getItem("quvo_refresh_token")).toBe("user-1-refresh");
  });
});

describe("sign-in with a passkey", () => {
  const challenge = {
    challenge: "AQID",
    rpId: "quvo.app",
    allowCredentials: [{ id: "BAU", type: "public-key", transports: ["internal"] }],
  };
  let bridge: FakeBridge | undefined;

  function offerWebAuthn(get: (options: CredentialRequestOptions) => Promise<unknown>) {
    class FakePublicKeyCredential {}
    vi.stubGlobal("PublicKeyCredential", FakePublicKeyCredential);
    Object.defineProperty(navigator, "credentials", { value: { get: vi.fn(get) }, configurable: true });
    return FakePublicKeyCredential;
  }

  afterEach(() => {
    bridge?.uninstall();
    bridge = undefined;
  });

  it("is not offered without WebAuthn or the phone's plugin", () => {
    serve({});
    openPage("/signin");
    expect(screen.queryByRole("button", { name: "Sign in with a passkey" })).toBeNull();
  });

  it("answers the challenge with the browser's credential and signs in", async () => {
    const server = serve({ "POST /auth/passkey/authenticate": { body: challenge }, "POST /auth/passkey/verify": { body: tokens } });
    const Credential = offerWebAuthn(async () =>
      Object.assign(new Credential(), {
        id: "cred",
        rawId: new Uint8Array([4, 5]).buffer,
        type: "public-key",
        response: {
          authenticatorData: new Uint8Array([1]).buffer,
          clientDataJSON: new Uint8Array([2]).buffer,
          signature: new Uint8Array([3]).buffer,
          userHandle: null,
        },
      }),
    );
    openPage("/signin?redirect=/account");
    expect(screen.getByText("or")).toBeTruthy();
    fireEvent.click(button("Sign in with a passkey"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/account"));
    const asked = vi.mocked(navigator.credentials.get).mock.calls[0]?.[0]?.publicKey;
    expect([...(asked?.challenge as Uint8Array)]).toEqual([1, 2, 3]);
    expect(server.bodyOf("POST", "/auth/passkey/verify")).toEqual({
      id: "cred",
      rawId: "BAU",
      type: "public-key",
      response: { authenticatorData: "AQ", clientDataJSON: "Ag", signature: "Aw" },
    });
    expect(localStorage.getItem("quvo_token")).toBe("access-1");
  });

  it.each([
    ["a cancelled sheet", () => Promise.reject(new DOMException("cancelled", "NotAllowedError")), "Passkey sign-in was cancelled."],
    ["no credential", () => Promise.resolve(null), "Sign-in failed. Please try again."],
  ])("shows its own error line for %s, apart from the forms", async (_case, get, line) => {
    serve({ "POST /auth/passkey/authenticate": { body: challenge } });
    offerWebAuthn(get);
    openPage("/signin");
    fireEvent.click(button("Sign in with a passkey"));
    expect((await screen.findByRole("alert")).textContent).toBe(line);
    expect(button("Sign in with a passkey").disabled).toBe(false);
    expect(button("Continue")).toBeTruthy();
    expect(loadPage).not.toHaveBeenCalled();
  });

  it.each(dismissedSheets)("reads %s dismissed as a cancelled sign-in, as the account page does", async (_case, sheet) => {
    serve({ "POST /auth/passkey/authenticate": { body: challenge } });
    bridge = dismissNextSheet(sheet);
    openPage("/signin");
    fireEvent.click(button("Sign in with a passkey"));
    expect((await screen.findByRole("alert")).textContent).toBe("Passkey sign-in was cancelled.");
  });

  it("asks the passkeys plugin on an iPhone build and sends its answer as it is", async () => {
    const server = serve({ "POST /auth/passkey/authenticate": { body: challenge }, "POST /auth/passkey/verify": { body: tokens } });
    bridge = installFakeBridge();
    bridge.handle("plugin:passkeys|passkey_authenticate", () => ({
      credential_id: "id",
      raw_id: "raw",
      authenticator_data: "auth",
      client_data_json: "client",
      signature: "sig",
      user_handle: "user",
    }));
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X)");
    openPage("/signin");
    fireEvent.click(button("Sign in with a passkey"));
    await waitFor(() => expect(loadPage).toHaveBeenCalled());
    expect(bridge.calls.find((call) => call.cmd === "plugin:passkeys|passkey_authenticate")?.args).toEqual({
      options: {
        challenge: "AQID",
        rp_id: "quvo.app",
        allow_credentials: [{ id: "BAU", transports: ["internal"] }],
        user_verification: "preferred",
        timeout_ms: 60_000,
      },
    });
    expect(server.bodyOf("POST", "/auth/passkey/verify")).toEqual({
      id: "id",
      rawId: "raw",
      type: "public-key",
      response: { authenticatorData: "auth", clientDataJSON: "client", signature: "sig", userHandle: "user" },
    });
  });

  it("is hidden in the code step and once a link was sent", async () => {
    serve({ "POST /auth/phone/start": { body: {} }, "POST /auth/magic-link": { body: {} } });
    offerWebAuthn(() => Promise.resolve(null));
    openPage("/signin");
    await reachCodeStep();
    expect(screen.queryByRole("button", { name: "Sign in with a passkey" })).toBeNull();
    fireEvent.click(button("Change"));
    fireEvent.click(screen.getByRole("tab", { name: "Email" }));
    type("Email address", "ada@example.com");
    fireEvent.click(button("Send link"));
    await screen.findByText("Check your inbox.");
    expect(screen.queryByRole("button", { name: "Sign in with a passkey" })).toBeNull();
  });
});
