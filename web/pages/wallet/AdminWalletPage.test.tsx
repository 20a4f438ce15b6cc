// The staff console against a scripted ledger: an unusable rate blocks amount actions, a card top-up
// sends only the amount and the source, and refusals read as the console words them.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { HelmetProvider } from "react-helmet-async";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ApiError } from "../../api";
import AdminWalletPage from "./AdminWalletPage";
import type { LedgerWallet } from "./ledger";

const ledger = vi.hoisted(() => ({
  wallet: null as unknown as LedgerWallet,
  topUp: vi.fn((_micro: number, _source: string) => Promise.resolve()),
  send: vi.fn((_to: string, _micro: number) => Promise.resolve()),
}));
vi.mock("./ledger/ledgerApi", () => ({
  fetchLedgerWallet: () => Promise.resolve(ledger.wallet),
  fetchLedgerTransactions: () => Promise.resolve([]),
  lookUpPhone: () => Promise.resolve({ found: false, userId: "", name: "" }),
  sendToUser: (to: string, micro: number) => ledger.send(to, micro),
  topUp: (micro: number, source: string) => ledger.topUp(micro, source),
  cashOut: () => Promise.resolve({ rail: "", eta: "" }),
  disburse: () => Promise.resolve(),
}));

const wallet = (rate: number | null): LedgerWallet => ({ userId: "user-1", name: "Ama", phone: "+15550001111", currency: "XCD", rate, display: 270, selfCustodyProvisioned: false });

async function openConsole(rate: number | null) {
  ledger.wallet = wallet(rate);
  const router = createMemoryRouter([{ path: "/admin/wallet", element: <AdminWalletPage /> }], { initialEntries: ["/admin/wallet"] });
  render(
    <HelmetProvider>
      <RouterProvider router={router} />
    </HelmetProvider>,
  );
  await screen.findByText("$270.00");
}

function topUpByCard(amount: string) {
  fireEvent.click(screen.getByRole("button", { name: "Add money" }));
  fireEvent.change(screen.getByLabelText("Card number"), { target: { value: "4242424242424242" } });
  fireEvent.change(screen.getByLabelText("CVC"), { target: { value: "123" } });
  fireEvent.change(screen.getByLabelText("Amount"), { target: { value: amount } });
  fireEvent.click(screen.getByRole("button", { name: "Add" }));
}

afterEach(() => {
  cleanup();
  ledger.topUp.mockClear();
  ledger.send.mockClear();
});

describe("the staff wallet console", () => {
  it("blocks a top-up when the wallet's rate is not a positive number", async () => {
    await openConsole(null);
    topUpByCard("27");
    expect((await screen.findByRole("alert")).textContent).toContain("exchange rate is not a positive number");
    expect(ledger.topUp).not.toHaveBeenCalled();
  });

  it("tops up by card with only the amount in micro-units and the source", async () => {
    await openConsole(2.7);
    topUpByCard("27");
    expect(await screen.findByText("Added $27.00 via Visa.")).toBeTruthy();
    expect(ledger.topUp.mock.calls).toEqual([[10_000_000, "card"]]);
    expect((screen.getByLabelText("Card number") as HTMLInputElement).value).toBe("");
  });

  it.each([
    [new ApiError(400, '{"error":"insufficient balance"}'), "Insufficient balance"],
    [new ApiError(404, '{"error":"No user with that id"}'), "Failed (404)"],
    [new TypeError("Failed to fetch"), "Failed"],
  ])("words a refused send", async (error, text) => {
    ledger.send.mockImplementationOnce(() => Promise.reject(error));
    await openConsole(2.7);
    fireEvent.change(screen.getByLabelText("…or paste recipient user id"), { target: { value: " user-2 " } });
    fireEvent.change(screen.getByLabelText("Amount ($)"), { target: { value: "10" } });
    // The action's own button, below the "Send" tab that opened the panel.
    const [, submit] = screen.getAllByRole("button", { name: "Send" });
    fireEvent.click(submit!);
    expect((await screen.findByRole("alert")).textContent).toBe(text);
    expect(ledger.send.mock.calls).toEqual([["user-2", 3_703_704]]);
  });
});
