// The account page against a scripted server: loading, the switches, devices, the phone change,
// the export, sync, deletion, and what leaving leaves behind on this device.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { configureApiBases, storeTokens } from "../../api";
import { localStore } from "../../memory";
import { installFakeBridge } from "../../test/fakeBridge";
import { freshMemory } from "../../test/freshMemory";
import { dismissedSheets, dismissNextSheet } from "../../test/passkeySheets";
import { loadPage } from "../shared/pageLoad/loadPage";
import { reloadPage } from "../shared/pageLoad/reloadPage";
import AccountPage from "./AccountPage";

vi.mock("../shared/pageLoad/loadPage", () => ({ loadPage: vi.fn() }));
vi.mock("../shared/pageLoad/reloadPage", () => ({ reloadPage: vi.fn() }));

const base = "https://main.test";

interface Sent {
  method: string;
  path: string;
  authorization: string | null;
  keepalive: boolean;
  body: unknown;
}

type Answer = { status?: number; body?: unknown } | "network failure";

function serve(answers: Record<string, Answer | (() => Answer | Promise<Answer>)>) {
  const sent: Sent[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn(async (url: string, init?: RequestInit) => {
      const path = url.slice(base.length);
      const method = init?.method ?? "GET";
      sent.push({
        method,
        path,
        authorization: new Headers(init?.headers).get("authorization"),
        keepalive: init?.keepalive === true,
        body: typeof init?.body === "string" ? JSON.parse(init.body) : undefined,
      });
      const planned = answers[`${method} ${path}`];
      const answer = typeof planned === "function" ? await planned() : planned;
      if (answer === undefined) return new Response(JSON.stringify({ error: "not planned" }), { status: 404 });
      if (answer === "network failure") throw new TypeError("Failed to fetch");
      return new Response(answer.body === undefined ? "" : JSON.stringify(answer.body), { status: answer.status ?? 200 });
    }),
  );
  return sent;
}

const signedIn = {
  "GET /user/me": { body: { phone_number: "+15550001111", email: "ana@example.com" } },
  "GET /user/prefs": { body: { sms_enabled: false, email_enabled: true } },
  "GET /auth/devices": {
    body: {
      devices: [
        { fingerprint: "fp-this", name: "Quvo on Linux", last_seen: "2026-01-05T09:00:00.000Z" },
        { fingerprint: "fp-phone", name: "", last_seen: "2026-01-04T09:00:00.000Z" },
      ],
    },
  },
  "GET /auth/passkey/list": { body: { passkeys: [{ credential_id: "cred-1", name: null, created_at: "2026-01-02T10:00:00.000Z" }] } },
  "GET /referral": { body: { url: "https://quvo.app/r/ABC1234" } },
} satisfies Record<string, Answer>;

const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;
const switchNamed = (name: string) => screen.getByRole("switch", { name }) as HTMLButtonElement;
const headings = () => screen.queryAllByRole("heading", { level: 2 }).map((heading) => heading.textContent);

async function openPage() {
  render(<AccountPage />);
  await screen.findByText("Phone number");
}

beforeEach(async () => {
  await freshMemory();
  configureApiBases({ main: base });
  storeTokens("access-1", "refresh-1");
  localStorage.setItem("quvo_device_fingerprint", "fp-this");
  vi.mocked(loadPage).mockClear();
  vi.stubGlobal("PublicKeyCredential", class {});
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("the account page", () => {
  it("shows only Loading until the four records are in, then every section in order", async () => {
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    serve({ ...signedIn, "GET /auth/devices": async () => (await held, signedIn["GET /auth/devices"]) });
    render(<AccountPage />);
    expect(screen.getByText("Loading")).toBeTruthy();
    expect(headings()).toEqual([]);
    release();
    await screen.findByText("Phone number");
    await screen.findByText("Invite");
    expect(headings()).toEqual([
      "Invite",
      "Phone number",
      "Email",
      "Passkeys",
      "Notifications",
      "Devices",
      "Your data",
      "Language",
      "Appearance",
      "Privacy",
      "Sync",
      "Danger zone",
    ]);
    expect(screen.getByText("+1 *** *** 1111")).toBeTruthy();
    expect(screen.getByText("(this device)")).toBeTruthy();
    expect(screen.getByText("Unknown device")).toBeTruthy();
    expect(screen.getByText("Passkey")).toBeTruthy();
    expect(((await screen.findByLabelText("Your referral link")) as HTMLInputElement).value).toBe("https://quvo.app/r/ABC1234");
  });

  it("empties a section whose call is refused, and hides the Invite section without a link", async () => {
    serve({ ...signedIn, "GET /auth/devices": { status: 404, body: { error: "none" } }, "GET /referral": { status: 500 } });
    await openPage();
    expect(screen.getByText("No registered devices.")).toBeTruthy();
    expect(screen.getByText("Passkey")).toBeTruthy();
    await waitFor(() => expect(headings()).not.toContain("Invite"));
  });

  it.each([
    ["cannot reach the server", "network failure"],
    ["is answered 500", { status: 500, body: { error: "boom" } }],
  ] as const)("applies none of the four when one call %s, says so and claims nothing of them, and applies them on Try again", async (_, failure) => {
    serve({ ...signedIn, "GET /auth/passkey/list": failure });
    render(<AccountPage />);
    expect((await screen.findByRole("alert")).textContent).toContain("Couldn't load your account details.");
    for (const heading of ["Devices", "Passkeys", "Phone number", "Email", "Notifications"]) expect(headings()).not.toContain(heading);
    expect(screen.queryByText("Not set")).toBeNull();
    expect(screen.queryByText("(this device)")).toBeNull();
    expect(headings()).toContain("Language");

    serve(signedIn);
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByText("(this device)")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("saves the whole preference record at each press and says Saved for 2.5 seconds", async () => {
    const sent = serve({ ...signedIn, "PATCH /user/prefs": { body: { sms_enabled: true, email_enabled: true } } });
    await openPage();
    vi.useFakeTimers({ shouldAdvanceTime: true });
    fireEvent.click(switchNamed("SMS"));
    expect(switchNamed("SMS").getAttribute("aria-checked")).toBe("true");
    expect(switchNamed("Email").disabled).toBe(true);
    await waitFor(() => expect(screen.getByText("Saved")).toBeTruthy());
    expect(sent.filter((request) => request.method === "PATCH").map((request) => request.body)).toEqual([
      { sms_enabled: true, email_enabled: true },
    ]);
    act(() => {
      vi.advanceTimersByTime(2400);
    });
    expect(screen.queryByText("Saved")).not.toBeNull();
    act(() => {
      vi.advanceTimersByTime(200);
    });
    expect(screen.queryByText("Saved")).toBeNull();
  });

  it("removes another device once the server has removed it", async () => {
    const sent = serve({ ...signedIn, "DELETE /auth/devices/fp-phone": { body: { ok: true } } });
    await openPage();
    fireEvent.click(screen.getAllByRole("button", { name: "Remove" }).at(-1)!);
    await waitFor(() => expect(screen.queryByText("Unknown device")).toBeNull());
    expect(sent.some((request) => request.method === "DELETE" && request.path === "/auth/devices/fp-phone")).toBe(true);
  });

  it.each([
    ["the server refused", { status: 403, body: { error: "not yours" } }],
    ["never reached the server", "network failure"],
  ] as const)("keeps a device whose removal %s", async (_, answer: Answer) => {
    const sent = serve({ ...signedIn, "DELETE /auth/devices/fp-phone": answer });
    await openPage();
    fireEvent.click(screen.getAllByRole("button", { name: "Remove" }).at(-1)!);
    await waitFor(() => expect(sent.some((request) => request.method === "DELETE")).toBe(true));
    await waitFor(() => expect(screen.queryByRole("button", { name: "Removing..." })).toBeNull());
    expect(screen.getByText("Unknown device")).toBeTruthy();
  });

  it("wipes this device: the removal keeps its bearer and outlives the page, and nothing stays behind", async () => {
    const sent = serve(signedIn);
    await localStore.setMeta("profile", '{"name":"Ana"}');
    await localStore.saveTurn("s-1", "hello", "hi Ana");
    document.cookie = "quvo_token=access-1; path=/";
    await openPage();
    fireEvent.click(button("Wipe & sign out"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/signin"));
    const removal = sent.find((request) => request.method === "DELETE");
    expect(removal).toMatchObject({ path: "/auth/devices/fp-this", authorization: "Bearer access-1", keepalive: true });
    for (const key of ["quvo_token", "quvo_refresh_token", "quvo_device_fingerprint", "quvo_enc_salt"]) {
      expect(localStorage.getItem(key)).toBeNull();
    }
    expect(document.cookie).not.toContain("quvo_token=access-1");
    expect(await localStore.getMeta("profile")).toBe("");
    expect(await localStore.countTurns()).toBe(0);
  });

  it("deletes the account after the second question and forgets this device's copy of it", async () => {
    serve({ ...signedIn, "POST /user/delete": { body: { ok: true } } });
    await localStore.setMeta("profile_identity", '{"name":"Ana"}');
    await openPage();
    fireEvent.click(button("Delete my account"));
    expect(screen.getByText("Are you sure?")).toBeTruthy();
    fireEvent.click(button("Yes, delete everything"));
    await waitFor(() => expect(loadPage).toHaveBeenCalledWith("/signin?deleted=1"));
    expect(localStorage.getItem("quvo_token")).toBeNull();
    expect(await localStore.getMeta("profile_identity")).toBe("");
  });

  it("keeps the account and the box when deletion fails", async () => {
    serve({ ...signedIn, "POST /user/delete": { status: 500, body: { error: "try later" } } });
    await openPage();
    fireEvent.click(button("Delete my account"));
    fireEvent.click(button("Yes, delete everything"));
    await screen.findByText('500: {"error":"try later"}');
    expect(button("Yes, delete everything").disabled).toBe(false);
    expect(localStorage.getItem("quvo_token")).toBe("access-1");
  });

  it("changes the phone number by code, showing a refused start as the sign-in page words it", async () => {
    const starts: Answer[] = [{ status: 400 }, { status: 429, body: { error: "429: rate limited" } }, { body: { ok: true } }];
    const sent = serve({
      ...signedIn,
      "POST /auth/phone/start": () => starts.shift()!,
      "POST /auth/phone/link": { body: { phone_number: "+442079460000" } },
    });
    await openPage();
    fireEvent.click(screen.getAllByRole("button", { name: "Change" })[0]!);
    expect(button("Send code").disabled).toBe(true);
    fireEvent.change(screen.getByLabelText("New phone number"), { target: { value: " +44 20 7946 0000 " } });
    fireEvent.click(button("Send code"));
    await screen.findByText("Could not send code");
    fireEvent.click(button("Send code"));
    await screen.findByText("Too many attempts. Wait a few minutes.");
    fireEvent.click(button("Send code"));
    // The number is isolated left to right, so that a right-to-left sentence keeps its order.
    const sentence = await screen.findByText((_, element) => element?.tagName === "P" && element.textContent === "Code sent to +44 20 7946 0000.");
    expect(sentence.querySelector("bdi[dir=ltr]")?.textContent).toBe("+44 20 7946 0000");
    fireEvent.change(screen.getByLabelText("Verification code"), { target: { value: "12a3-4567" } });
    expect((screen.getByLabelText("Verification code") as HTMLInputElement).value).toBe("123456");
    fireEvent.click(button("Confirm"));
    await screen.findByText("Phone number updated.");
    expect(screen.getByText("+4 *** *** 0000")).toBeTruthy();
    expect(sent.find((request) => request.path === "/auth/phone/link")?.body).toEqual({ phone: "+44 20 7946 0000", code: "123456" });
  });

  it("adds an e-mail address and then offers the e-mail switch", async () => {
    serve({
      ...signedIn,
      "GET /user/me": { body: { phone_number: "+15550001111", email: null } },
      "POST /auth/update-email": { body: { email: "ana@example.com" } },
    });
    await openPage();
    expect(screen.getByText("Add an email address to enable email sign-in.")).toBeTruthy();
    expect(screen.queryByRole("switch", { name: "Email" })).toBeNull();
    fireEvent.change(screen.getByLabelText("Email address"), { target: { value: "Ana@Example.com" } });
    fireEvent.click(button("Add email"));
    await screen.findByText("Email updated.");
    expect(screen.getByText("ana@example.com")).toBeTruthy();
    expect(switchNamed("Email")).toBeTruthy();
  });

  it("keeps Sync Now off with both kinds switched off, and records the time of a sync", async () => {
    serve({ ...signedIn, "GET /sync/context": { body: { entries: [] } } });
    await openPage();
    expect(button("Sync Now").disabled).toBe(false);
    fireEvent.click(switchNamed("Memory graph & profile"));
    expect(button("Sync Now").disabled).toBe(true);
    expect(localStorage.getItem("quvo_sync_memory")).toBe("false");
    fireEvent.click(switchNamed("Conversation history"));
    expect(localStorage.getItem("quvo_sync_conversations")).toBe("true");
    fireEvent.click(button("Sync Now"));
    await screen.findByText("Synced");
    expect(await localStore.getMeta("last_sync_at")).toMatch(/^\d{4}-\d{2}-\d{2}T/);
    expect(screen.getByText(/^Last synced /)).toBeTruthy();
  });

  it("stores a chosen language, applies its direction and reloads", async () => {
    serve(signedIn);
    await openPage();
    fireEvent.change(screen.getByRole("combobox", { name: "Language" }), { target: { value: "ar" } });
    expect(localStorage.getItem("quvo_locale")).toBe("ar");
    expect(document.documentElement.dir).toBe("rtl");
    expect(vi.mocked(reloadPage)).toHaveBeenCalledTimes(1);
    document.documentElement.dir = "ltr";
  });

  it.each(dismissedSheets)("reads %s dismissed as a cancelled setup, as the sign-in page does", async (_case, sheet) => {
    serve({
      ...signedIn,
      "POST /auth/passkey/register": { body: { challenge: "AQI", rp: { id: "localhost", name: "Quvo" }, user: { id: "dXNlci0x", name: "ana" } } },
    });
    const bridge = dismissNextSheet(sheet);
    try {
      await openPage();
      fireEvent.click(button("Register a passkey"));
      expect((await screen.findByRole("alert")).textContent).toBe("Passkey setup was cancelled.");
      expect(button("Register a passkey").disabled).toBe(false);
    } finally {
      bridge?.uninstall();
    }
  });

  it("offers the desktop's sources under Data Access only inside the native shell", async () => {
    serve(signedIn);
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)");
    const bridge = installFakeBridge();
    try {
      await openPage();
      await screen.findByText("Data Access");
      expect(["Calendar", "Reminders", "Mail", "Clipboard", "Screen context"].map((name) => switchNamed(name).getAttribute("aria-checked"))).toEqual(
        ["true", "true", "true", "true", "true"],
      );
      fireEvent.click(switchNamed("Mail"));
      expect(switchNamed("Mail").getAttribute("aria-checked")).toBe("false");
      expect(screen.queryByRole("switch", { name: "Apple Health" })).toBeNull();
    } finally {
      bridge.uninstall();
    }
  });
});
