// The permits page: the list, an application the server refuses or takes, and the permit check.
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ApiError, clearTokens, storeTokens } from "../../api";
import type { PermitApplication, PermitCheck } from "./permitApplication";
import PermitsPage from "./PermitsPage";
import { kLoadLimitMs } from "../shared";

const server = vi.hoisted(() => ({
  list: (_signal?: AbortSignal): Promise<PermitApplication[]> => Promise.resolve([]),
  apply: (_type: string, _values: Record<string, string>): Promise<PermitApplication | null> => Promise.resolve(null),
  check: (_number: string): Promise<PermitCheck> => Promise.reject(new Error("unset")),
}));
vi.mock("./permitsApi", () => ({
  fetchApplications: (signal?: AbortSignal) => server.list(signal),
  applyForPermit: (type: string, values: Record<string, string>) => server.apply(type, values),
  checkPermit: (number: string) => server.check(number),
}));

function openPage() {
  const router = createMemoryRouter([{ path: "/permits", element: <PermitsPage /> }], { initialEntries: ["/permits"] });
  render(<RouterProvider router={router} />);
}

async function fillVehicleForm() {
  fireEvent.click(await screen.findByRole("button", { name: "Apply for a Permit" }));
  fireEvent.click(screen.getByRole("button", { name: /Vehicle \/ Transport Permit/ }));
  fireEvent.change(screen.getByLabelText(/Vehicle type/), { target: { value: "Bus" } });
  fireEvent.change(screen.getByLabelText(/Registration/), { target: { value: "PB 1234" } });
}

beforeEach(() => storeTokens("access-1", "refresh-1"));
afterEach(() => {
  cleanup();
  clearTokens();
});

const application: PermitApplication = {
  id: "k1",
  permitNumber: "VT-2026-00001",
  status: "approved",
  completenessScore: null,
  submittedAt: "2026-03-09T10:00:00Z",
  issuedAt: null,
  permitTypeId: "vehicle",
  permitTypeName: "Vehicle / Transport Permit",
};

// A request that never answers, as fetch does it: only the signal ends it.
const stalled = (signal?: AbortSignal) =>
  new Promise<PermitApplication[]>((_resolve, reject) => signal?.addEventListener("abort", () => reject(signal.reason)));

describe("the permits page", () => {
  it.each([
    ["fails", () => Promise.reject(new TypeError("Failed to fetch"))],
    ["never answers", stalled],
  ])("shows a list that %s as a failure, not as no applications, and loads on Try again", async (_, list) => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      server.list = list;
      openPage();
      expect(screen.getByRole("status", { name: "Loading your applications" })).toBeTruthy();
      await vi.advanceTimersByTimeAsync(kLoadLimitMs);
      const failure = await screen.findByRole("alert");
      expect(failure.textContent).toContain("Couldn't load your applications.");
      expect(screen.queryByRole("status", { name: "Loading your applications" })).toBeNull();
      expect(screen.queryByText("No permit applications yet")).toBeNull();
      server.list = () => Promise.resolve([application]);
      fireEvent.click(screen.getByRole("button", { name: "Try again" }));
      expect(await screen.findByText("VT-2026-00001")).toBeTruthy();
    } finally {
      vi.useRealTimers();
    }
  });

  it("shows an application without a number by the start of its id, with its score and status", async () => {
    server.list = () =>
      Promise.resolve([
        { id: "a1b2c3d4e5f6", permitNumber: null, status: "under_review", completenessScore: 80, submittedAt: "2026-03-09T10:00:00Z", issuedAt: null, permitTypeId: "health", permitTypeName: "Health & Safety Permit" },
        { id: "z9", permitNumber: "BL-2026-00417", status: "on_hold", completenessScore: null, submittedAt: "2026-01-02T10:00:00Z", issuedAt: "2026-01-12T10:00:00Z", permitTypeId: "business", permitTypeName: "Business License" },
      ]);
    openPage();
    expect(await screen.findByText("Application #a1b2c3d4")).toBeTruthy();
    expect(screen.getByText("Under Review")).toBeTruthy();
    expect(screen.getByText("AI: 80%")).toBeTruthy();
    expect(screen.getByText("BL-2026-00417")).toBeTruthy();
    expect(screen.getByText("on_hold")).toBeTruthy();
    expect(screen.getByText(/ · Issued /)).toBeTruthy();
  });

  it.each([
    ["refused", () => Promise.reject(new ApiError(422, "bad")), "The application was not accepted. Your entries are kept; please try again."],
    ["failed", () => Promise.reject(new TypeError("Failed to fetch")), "Could not send the application. Check your connection and try again."],
  ])("keeps the dialog and its entries when the application is %s", async (_, apply, message) => {
    server.list = () => Promise.resolve([]);
    server.apply = apply;
    openPage();
    await fillVehicleForm();
    fireEvent.click(screen.getByRole("button", { name: "Submit Application" }));
    expect((await screen.findByRole("alert")).textContent).toBe(message);
    expect((screen.getByLabelText(/Registration/) as HTMLInputElement).value).toBe("PB 1234");
    expect(screen.getByText("No permit applications yet")).toBeTruthy();
  });

  it("puts the stand-in application on top when the server takes it without returning it, sending the English option", async () => {
    server.list = () => Promise.resolve([]);
    const apply = vi.fn(() => Promise.resolve(null));
    server.apply = apply;
    openPage();
    await fillVehicleForm();
    fireEvent.click(screen.getByRole("button", { name: "Submit Application" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(apply).toHaveBeenCalledWith("vehicle", { vehicle_type: "Bus", registration: "PB 1234" });
    expect(screen.getByText("Vehicle / Transport Permit")).toBeTruthy();
    expect(screen.getByText("Submitted")).toBeTruthy();
  });

  it.each([
    ["a revoked permit", () => Promise.resolve({ valid: false, revoked: true, permitNumber: "CP-2025-00102", issuedAt: null, expiresAt: null }), "Permit Revoked"],
    ["a valid permit", () => Promise.resolve({ valid: true, revoked: false, permitNumber: "BL-2026-00417", issuedAt: "2026-01-12T00:00:00Z", expiresAt: "2027-01-12T00:00:00Z" }), "Valid Permit"],
    ["a refused check", () => Promise.reject(new ApiError(404, "")), "Could not verify permit. Check the number and try again."],
    ["a failed check", () => Promise.reject(new TypeError("offline")), "Network error. Try again."],
  ])("shows %s", async (_, check, shown) => {
    server.check = check;
    openPage();
    fireEvent.click(await screen.findByRole("button", { name: "Verify" }));
    const verify = screen.getAllByRole("button", { name: "Verify" }).at(-1) as HTMLButtonElement;
    expect(verify.disabled).toBe(true);
    fireEvent.change(screen.getByPlaceholderText("Enter permit number"), { target: { value: " BL-2026-00417 " } });
    fireEvent.click(verify);
    expect(await screen.findByText(shown)).toBeTruthy();
  });

  it("closes a dialog on its x and on a click outside it", async () => {
    openPage();
    fireEvent.click(await screen.findByRole("button", { name: "Verify" }));
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "+ Apply" }));
    fireEvent.click(screen.getByRole("dialog").parentElement!);
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
