// The brief page's four states: signed out, loading, empty with its button, and a shown brief.
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import type { Brief } from "./brief";
import BriefPage from "./BriefPage";
import type { BriefSources } from "./loadBrief";

const planned = vi.hoisted(() => ({ today: [] as (Brief | null)[], generated: null as Brief | null }));

vi.mock("./briefSources", () => ({
  briefSources: (): BriefSources => ({
    isDesktop: false,
    store: { getMeta: () => Promise.resolve(""), setMeta: () => Promise.resolve() },
    commands: {
      calendarEvents: () => Promise.resolve("[]"),
      reminders: () => Promise.resolve("[]"),
      unreadMail: () => Promise.resolve("[]"),
      battery: () => Promise.resolve(""),
    },
    server: { today: () => Promise.resolve(planned.today.shift() ?? null), generate: () => Promise.resolve(planned.generated) },
    now: () => new Date(),
  }),
}));

const brief: Brief = {
  date: "2026-03-09",
  greeting: "",
  summary: "You have 1 calendar event today.",
  highlights: [
    { type: "calendar", title: "Review", body: "9:00 AM" },
    { type: "reminder", title: "Send notes", body: "Due: Mar 9", urgent: true },
  ],
  weatherLine: "Battery at 15% — consider plugging in.",
};

function openPage() {
  const router = createMemoryRouter([{ path: "/brief", element: <BriefPage /> }, { path: "/signin", element: <p>sign in</p> }], {
    initialEntries: ["/brief"],
  });
  render(<RouterProvider router={router} />);
}

beforeEach(() => {
  storeTokens("access-1", "refresh-1");
  planned.today = [];
  planned.generated = null;
});
afterEach(() => {
  cleanup();
  clearTokens();
});

describe("the brief page", () => {
  it("asks a visitor without a session to sign in", () => {
    clearTokens();
    openPage();
    expect(screen.getByRole("link", { name: "Sign in" }).getAttribute("href")).toBe("/signin");
  });

  it("shows placeholders, then the empty state, and a generated brief with its cards", async () => {
    planned.generated = brief;
    openPage();
    expect(screen.getByRole("status")).toBeTruthy();
    fireEvent.click(await screen.findByRole("button", { name: "Generate Brief" }));
    expect(await screen.findByText("You have 1 calendar event today.")).toBeTruthy();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Good morning");
    expect(screen.getByText("Battery at 15% — consider plugging in.")).toBeTruthy();
    expect(screen.getByText("Urgent")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Generate New Brief" })).toBeTruthy();
  });
});
