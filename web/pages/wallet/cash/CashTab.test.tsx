// The cash tab's first load: a provisioning call that fails or never answers reads as a failure with
// a way to try again, never as the waiting list; a wallet really not enabled is the waiting list.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../../api";
import { installFakeServer, reply } from "../../../test/fakeServer";
import { kLoadLimitMs } from "../../shared";
import { CashTab } from "./CashTab";

beforeEach(() => storeTokens("access-1", "refresh-1"));
afterEach(() => {
  cleanup();
  clearTokens();
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

const openTab = () =>
  render(
    <MemoryRouter>
      <CashTab />
    </MemoryRouter>,
  );

describe("the cash tab's provisioning", () => {
  it.each<[string, () => Response | Promise<Response>]>([
    ["answers 500", () => reply({ error: "circle down" }, 500)],
    ["never answers", () => new Promise<Response>(() => undefined)],
  ])("shows a call that %s as a failure and reaches the wallet on Try again", async (_, fault) => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    let isBroken = true;
    installFakeServer((request) => {
      if (request.path !== "/wallet/circle/provision") return reply({ usdc: 12 });
      return isBroken ? fault() : reply({ enabled: true, challengeId: "c-1" });
    });
    openTab();
    await vi.advanceTimersByTimeAsync(kLoadLimitMs);
    const failure = await screen.findByRole("alert");
    expect(failure.textContent).toContain("Couldn't reach your wallet.");
    expect(screen.queryByText("Cash is coming")).toBeNull();
    expect(screen.queryByText("Join the waitlist")).toBeNull();
    isBroken = false;
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(await screen.findByText("Set up your cash wallet")).toBeTruthy();
  });

  it("says the session ended, with the way to sign in, when the refresh after a 401 is refused", async () => {
    installFakeServer((request) =>
      request.path === "/auth/refresh" ? reply({ error: "unknown session" }, 401) : reply({ error: "expired" }, 401),
    );
    openTab();
    const notice = await screen.findByRole("alert");
    expect(notice.textContent).toBe("You were signed out. Sign in again.");
    expect(screen.getByRole("link", { name: "Sign in again." }).getAttribute("href")).toBe("/signin?redirect=/wallet");
    expect(screen.queryByText("Couldn't reach your wallet.")).toBeNull();
    expect(screen.queryByRole("button", { name: "Try again" })).toBeNull();
  });

  it("keeps the waiting list for a wallet the server has not enabled", async () => {
    installFakeServer(() => reply({ enabled: false }));
    openTab();
    expect(await screen.findByText("Cash is coming")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("sending from the cash tab", () => {
  const address = "0x" + "ab12".repeat(10);

  it.each([
    ["a bad address", "0x1234", "5", "Enter a 0x address with 40 hexadecimal digits."],
    ["a zero amount", address, "0", "Enter an amount above zero."],
    ["more than the balance", address, "10.01", "That's more than your balance."],
  ])("refuses %s in words before the PIN is asked", async (_, to, amount, words) => {
    const server = installFakeServer((request) =>
      request.path === "/wallet/circle/provision" ? reply({ enabled: true, address }) : reply({ usdc: 10, transactions: [] }),
    );
    openTab();
    await screen.findByText("$10.00");
    fireEvent.click(screen.getByRole("button", { name: /Send/ }));
    fireEvent.change(screen.getByRole("textbox", { name: "Recipient address (0x…)" }), { target: { value: to } });
    fireEvent.change(screen.getByRole("textbox", { name: "Amount" }), { target: { value: amount } });
    fireEvent.click(screen.getByRole("button", { name: "Confirm with PIN" }));
    expect(await screen.findByText(words)).toBeTruthy();
    expect(server.requests()).not.toContain("POST /wallet/circle/transfer");
  });

  it("shows a refused transfer by the answer's error alone", async () => {
    installFakeServer((request) => {
      if (request.path === "/wallet/circle/provision") return reply({ enabled: true, address });
      if (request.path === "/wallet/circle/transfer") return reply({ error: "insufficient balance" }, 400);
      return reply({ usdc: 10, transactions: [] });
    });
    openTab();
    await screen.findByText("$10.00");
    fireEvent.click(screen.getByRole("button", { name: /Send/ }));
    fireEvent.change(screen.getByRole("textbox", { name: "Recipient address (0x…)" }), { target: { value: address } });
    fireEvent.change(screen.getByRole("textbox", { name: "Amount" }), { target: { value: "5" } });
    fireEvent.click(screen.getByRole("button", { name: "Confirm with PIN" }));
    expect(await screen.findByText("insufficient balance")).toBeTruthy();
    expect(screen.queryByText(/400/)).toBeNull();
  });
});
