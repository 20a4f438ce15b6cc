// The cash tab's first load: a provisioning call that fails or never answers reads as a failure with
// a way to try again, never as the waiting list; a wallet really not enabled is the waiting list.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import { installFakeServer, reply } from "../../test/fakeServer";
import { kLoadLimitMs } from "../shared";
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

  it("keeps the waiting list for a wallet the server has not enabled", async () => {
    installFakeServer(() => reply({ enabled: false }));
    openTab();
    expect(await screen.findByText("Cash is coming")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
