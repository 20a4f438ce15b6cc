// The feedback page: a dashboard link's preselection, what is saved of the location, and that a report
// is kept and thanked for only when the server took it.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ApiError, clearTokens, storeTokens } from "../../api";
import { kCivicLocationKey } from "../../civic";
import { metaStore } from "../../test/metaStore";
import FeedbackPage from "./FeedbackPage";
import { kFeedbackHistoryKey } from "./feedbackReport";

const fakes = vi.hoisted(() => ({
  store: null as unknown as ReturnType<typeof import("../../test/metaStore").metaStore>,
  send: null as unknown as (body: Record<string, string>) => Promise<void>,
}));

vi.mock("../../memory", () => ({
  localStore: {
    getMeta: (key: string) => fakes.store.getMeta(key),
    setMeta: (key: string, value: string) => fakes.store.setMeta(key, value),
  },
}));
vi.mock("./feedbackApi", () => ({
  fetchNetworkLocation: () => Promise.resolve({ country: "US", state: "California", city: "San Francisco" }),
  sendFeedback: (body: Record<string, string>) => fakes.send(body),
}));

function openPage(path: string) {
  const router = createMemoryRouter([{ path: "/feedback", element: <FeedbackPage /> }], { initialEntries: [path] });
  render(<RouterProvider router={router} />);
}

const countrySelect = () => screen.getByLabelText("Country") as HTMLSelectElement;

async function fillReport() {
  fireEvent.change(screen.getByPlaceholderText("Give it a short, clear title"), { target: { value: "Broken light" } });
  fireEvent.change(screen.getByPlaceholderText(/Describe the issue/), { target: { value: "Dark corner" } });
  await waitFor(() => expect((screen.getByRole("button", { name: "Submit Feedback" }) as HTMLButtonElement).disabled).toBe(false));
}

beforeEach(() => {
  storeTokens("access-1", "refresh-1");
  fakes.store = metaStore();
  fakes.send = vi.fn(() => Promise.resolve());
});
afterEach(() => {
  cleanup();
  clearTokens();
  vi.useRealTimers();
});

// The location fields load the country and state tables lazily (several megabytes), slow on a loaded machine.
describe("the feedback page", { timeout: 30_000 }, () => {
  it("shows only the way to sign in without a session", () => {
    clearTokens();
    openPage("/feedback");
    expect(screen.getByRole("link", { name: "Sign in" })).toBeTruthy();
    expect(screen.queryByRole("tab")).toBeNull();
  });

  it("preselects a dashboard link's category and country, saves nothing it filled in, and files the report as JAM", async () => {
    openPage("/feedback?category=public_safety&country=JAM");
    await waitFor(() => expect(countrySelect().value).toBe("JM"), { timeout: 5000 });
    expect(screen.getByRole("button", { name: /Public Safety/ }).getAttribute("aria-pressed")).toBe("true");
    expect(fakes.store.setMeta).not.toHaveBeenCalledWith(kCivicLocationKey, expect.anything());
    await fillReport();
    fireEvent.click(screen.getByRole("button", { name: "Submit Feedback" }));
    await screen.findByText("Feedback submitted. Thank you.");
    expect(fakes.send).toHaveBeenCalledWith({ country: "JAM", category: "public_safety", title: "Broken light", description: "Dark corner" });
    expect(JSON.parse(fakes.store.meta.get(kFeedbackHistoryKey) ?? "[]")).toMatchObject([{ category: "Public Safety", title: "Broken light" }]);
    expect((screen.getByPlaceholderText("Give it a short, clear title") as HTMLInputElement).value).toBe("");
  });

  it("saves the location once the user changes it, with the state's name", async () => {
    openPage("/feedback");
    await waitFor(() => expect((screen.getByLabelText("State / Province / Region") as HTMLSelectElement).value).toBe("CA"), {
      timeout: 5000,
    });
    expect(fakes.store.setMeta).not.toHaveBeenCalledWith(kCivicLocationKey, expect.anything());
    fireEvent.change(screen.getByLabelText("State / Province / Region"), { target: { value: "TX" } });
    expect(JSON.parse(fakes.store.meta.get(kCivicLocationKey) ?? "{}")).toEqual({ country: "US", state: "Texas", city: "" });
  });

  it.each([
    ["refused", () => Promise.reject(new ApiError(500, "down")), "The server did not accept your report. Your entries are kept; please try again."],
    ["failed", () => Promise.reject(new TypeError("Failed to fetch")), "Could not send your report. Check your connection and try again."],
  ])("keeps the form and the history as they were when the report is %s", async (_, send, message) => {
    fakes.send = send;
    openPage("/feedback?category=housing&country=GB");
    await waitFor(() => expect(countrySelect().value).toBe("GB"), { timeout: 5000 });
    await fillReport();
    fireEvent.click(screen.getByRole("button", { name: "Submit Feedback" }));
    expect((await screen.findByRole("alert")).textContent).toBe(message);
    expect(screen.queryByText("Feedback submitted. Thank you.")).toBeNull();
    expect(fakes.store.meta.has(kFeedbackHistoryKey)).toBe(false);
    expect((screen.getByPlaceholderText("Give it a short, clear title") as HTMLInputElement).value).toBe("Broken light");
  });

  it("lists the kept reports in My Reports, and says so when there are none", async () => {
    fakes.store = metaStore({
      [kFeedbackHistoryKey]: JSON.stringify([
        { id: "1", category: "Housing", subcategory: "Code violations", title: "Mould in flats", submittedAt: "2026-03-09T10:00:00Z", status: "in_review" },
      ]),
    });
    openPage("/feedback");
    fireEvent.click(screen.getByRole("tab", { name: "My Reports" }));
    expect(await screen.findByText("Mould in flats")).toBeTruthy();
    expect(screen.getByText("In review")).toBeTruthy();
    expect(screen.getByText("Code violations")).toBeTruthy();
    cleanup();
    fakes.store = metaStore();
    openPage("/feedback");
    fireEvent.click(screen.getByRole("tab", { name: "My Reports" }));
    await act(() => Promise.resolve());
    expect(screen.getByText("No reports yet")).toBeTruthy();
  });

  it("lists picked files with their tags and says they stay on the device", async () => {
    openPage("/feedback");
    const picker = document.querySelector('input[type="file"]') as HTMLInputElement;
    fireEvent.change(picker, { target: { files: [new File(["x"], "street.png", { type: "image/png" }), new File(["x"], "memo.pdf", { type: "application/pdf" })] } });
    expect(await screen.findByText("street.png")).toBeTruthy();
    expect(screen.getByText("IMG")).toBeTruthy();
    expect(screen.getByText("Attachments stay on this device: they are not sent with the report.")).toBeTruthy();
    fireEvent.click(screen.getAllByRole("button", { name: "Remove" })[0]!);
    expect(screen.queryByText("street.png")).toBeNull();
  });
});
