// The missions list and detail pages against a scripted server: the four lists, counts, tabs, the
// enrolled rule, join and leave, and refusals.
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { installFakeServer, installPlannedServer, reply, type FakeServer, type PlannedAnswers } from "../../test/fakeServer";
import { kLoadLimitMs } from "../shared";
import { MissionDetailPage } from "./MissionDetailPage";
import MissionsPage from "./MissionsPage";

const mission = (id: number | string, status = "active", extra: object = {}) => ({
  id,
  title: `Programme ${id}`,
  description: `About ${id}`,
  status,
  difficultyLevel: "beginner",
  currentParticipants: 3,
  maxParticipants: 10,
  estimatedDuration: 12,
  location: "Castries",
  missionType: "environment",
  ...extra,
});

let server: FakeServer;

function serve(answers: PlannedAnswers) {
  server = installPlannedServer(answers);
}

function open(path: string) {
  const router = createMemoryRouter(
    [
      { path: "/missions", element: <MissionsPage /> },
      { path: "/missions/:id", element: <MissionDetailPage /> },
    ],
    { initialEntries: [path] },
  );
  return render(<RouterProvider router={router} />);
}

const tabNames = () => screen.getAllByRole("tab").map((tab) => tab.textContent);

beforeEach(() => {
  localStorage.clear();
  storeTokens("access-1", "refresh-1");
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the missions list", () => {
  it("opens on My with the empty panel for a new user, and its button moves to All", async () => {
    serve({
      "GET /missions/pelno/list": reply({ missions: [mission(1), mission(2, "cancelled")] }),
      "GET /missions/pelno/mine": reply({ missions: [] }),
      "GET /missions/pelno/matches": reply({ matches: [] }),
      "GET /missions/mine": reply({ missions: [] }),
    });
    open("/missions");
    await screen.findByText("No missions yet");
    expect(tabNames()).toEqual(["All (2)", "My (0)", "For You (0)"]);
    expect(screen.getByRole("tab", { name: "My (0)" }).getAttribute("aria-selected")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "Browse country missions" }));
    expect(screen.getByText("Programme 2").closest("a")?.getAttribute("href")).toBe("/missions/2");
    expect(server.requests().sort()).toEqual([
      "GET /missions/mine",
      "GET /missions/pelno/list",
      "GET /missions/pelno/matches",
      "GET /missions/pelno/mine",
    ]);
  });

  it("counts a paused enrolment in neither counter yet marks its mission and reads `data`", async () => {
    serve({
      "GET /missions/pelno/list": reply({ data: [mission(7), mission(8)] }),
      "GET /missions/pelno/mine": reply({
        data: [
          { id: "e1", missionId: "7", status: "paused", mission: { title: "Seven" } },
          { id: "e2", missionId: 9, status: "completed", completedAt: "2026-01-02", mission: { title: "Nine", goalName: "Clean water" } },
        ],
      }),
      "GET /missions/pelno/matches": reply({ data: [] }),
      "GET /missions/mine": reply({ missions: [] }),
    });
    open("/missions");
    await screen.findByText("Government programs");
    expect(tabNames()).toEqual(["All (2)", "My (2)", "For You (0)"]);
    const counter = (name: string) => screen.getByText(name, { selector: "div" }).previousElementSibling?.textContent;
    expect([counter("Active"), counter("Completed")]).toEqual(["0", "1"]);
    expect(screen.getByText("Mission Accomplished")).toBeTruthy();
    expect(screen.getByText("Goal: Clean water")).toBeTruthy();
    fireEvent.click(screen.getByRole("tab", { name: "All (2)" }));
    const card = (title: string) => screen.getByText(title).closest("a")!;
    expect(card("Programme 7").textContent).toContain("Enrolled");
    expect(card("Programme 8").textContent).not.toContain("Enrolled");
  });

  it.each<[string, () => Response | Promise<Response>]>([
    ["answers 503", () => reply({ error: "down" }, 503)],
    [
      "cannot be reached",
      () => {
        throw new TypeError("Failed to fetch");
      },
    ],
    ["never answers", () => new Promise<Response>(() => undefined)],
  ])("shows a list that %s as a failure, not as no missions, and loads on Try again once it works", async (_, fault) => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      let isBroken = true;
      server = installFakeServer((request) => {
        if (request.path === "/missions/mine" && isBroken) return fault();
        if (request.path === "/missions/mine") return reply({ missions: [{ id: "c1", title: "Beach clean-up", my_status: "joined" }] });
        return reply({ data: [] });
      });
      open("/missions");
      await vi.advanceTimersByTimeAsync(kLoadLimitMs);
      const failure = await screen.findByRole("alert");
      expect(failure.textContent).toContain("Couldn't load missions.");
      expect(screen.queryByText("No missions yet")).toBeNull();
      expect(screen.getByRole("tab", { name: "My (—)" })).toBeTruthy();
      isBroken = false;
      fireEvent.click(screen.getByRole("button", { name: "Try again" }));
      await screen.findByText("Beach clean-up");
      expect(screen.queryByRole("alert")).toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });

  it("shows recommendations with their score and first two reasons, and community missions unlinked", async () => {
    serve({
      "GET /missions/pelno/list": reply({ missions: [] }),
      "GET /missions/pelno/mine": reply({ missions: [] }),
      "GET /missions/pelno/matches": reply({ matches: [{ mission: mission(3), matchScore: 88, reasons: ["a", "b", "c"] }, { matchScore: 1 }] }),
      "GET /missions/mine": reply({
        missions: [{ id: "cm-1", title: "Trees", category: "environment_climate", country: "LC", my_status: "odd", signup_count: 5, completion_count: 0 }],
      }),
    });
    open("/missions");
    await screen.findByText("Trees");
    expect(screen.getByText("Trees").closest("a")).toBeNull();
    expect(screen.getByText("environment climate")).toBeTruthy();
    expect(screen.getByText("Joined", { selector: "span" })).toBeTruthy();
    expect(screen.queryByText(/completed$/)).toBeNull();
    fireEvent.click(screen.getByRole("tab", { name: "For You (1)" }));
    expect(screen.getByText("88% match")).toBeTruthy();
    expect(screen.getAllByText(/^· /).map((line) => line.textContent)).toEqual(["· a", "· b"]);
  });

  it("asks a signed-out visitor to sign in and calls nothing", () => {
    localStorage.clear();
    serve({});
    open("/missions");
    expect(screen.getByRole("link", { name: "Sign in" }).getAttribute("href")).toBe("/signin");
    expect(server.received).toHaveLength(0);
  });
});

describe("one mission", () => {
  const enrolments = (list: object[]) => reply({ missions: list });

  it("joins and leaves, moving the shown count, with the id encoded in the path", async () => {
    serve({
      "GET /missions/pelno/detail/a%2Fb": reply({ mission: mission("a/b", "active", { currentParticipants: 0, startDate: "2026-01-10" }) }),
      "GET /missions/pelno/mine": enrolments([{ id: 1, missionId: "a/b", status: "completed" }]),
      "POST /missions/gov/a%2Fb/join": reply({ success: true }, 201),
      "DELETE /missions/gov/a%2Fb/join": new Response(null, { status: 204 }),
    });
    open(`/missions/${encodeURIComponent("a/b")}`);
    await screen.findByText("Programme a/b");
    expect(screen.getByText("0 / 10")).toBeTruthy();
    expect(screen.getByText("Jan 10, 2026")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Join Mission" }));
    await screen.findByRole("button", { name: "Leave Mission" });
    expect(screen.getByText("1 / 10")).toBeTruthy();
    expect(screen.getAllByText("Enrolled")).toHaveLength(1);
    fireEvent.click(screen.getByRole("button", { name: "Leave Mission" }));
    await screen.findByRole("button", { name: "Join Mission" });
    expect(screen.getByText("0 / 10")).toBeTruthy();
  });

  it("never shows a count below 0 after leaving", async () => {
    serve({
      "GET /missions/pelno/detail/5": reply({ data: mission(5, "active", { currentParticipants: 0 }) }),
      "GET /missions/pelno/mine": enrolments([{ id: 1, missionId: 5, status: "in_progress" }]),
      "DELETE /missions/gov/5/join": reply({}),
    });
    open("/missions/5");
    fireEvent.click(await screen.findByRole("button", { name: "Leave Mission" }));
    await screen.findByRole("button", { name: "Join Mission" });
    expect(screen.getByText("0 / 10")).toBeTruthy();
  });

  it.each([
    ["the server's message", reply({ message: "This mission is full." }, 409), "This mission is full."],
    ["the generic text without one", reply({ error: "x" }, 500), "Something went wrong. Please try again."],
    ["the generic text for a failed request", () => { throw new TypeError("Failed to fetch"); }, "Something went wrong. Please try again."],
  ])("a refused join shows %s and changes nothing", async (_case, refusal, text) => {
    serve({
      "GET /missions/pelno/detail/4": reply(mission(4)),
      "GET /missions/pelno/mine": enrolments([]),
      "POST /missions/gov/4/join": refusal,
    });
    open("/missions/4");
    fireEvent.click(await screen.findByRole("button", { name: "Join Mission" }));
    expect((await screen.findByRole("alert")).textContent).toBe(text);
    expect(screen.getByText("3 / 10")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Join Mission" })).toBeTruthy();
  });

  it.each(["cancelled", "completed"])("offers no join for a %s mission", async (status) => {
    serve({ "GET /missions/pelno/detail/6": reply({ mission: mission(6, status) }), "GET /missions/pelno/mine": enrolments([]) });
    open("/missions/6");
    expect((await screen.findByRole("button", { name: "Join Mission" })).hasAttribute("disabled")).toBe(true);
  });

  it.each([
    ["a 404", reply({ message: "Mission not found" }, 404)],
    ["an answer without a mission", reply({ mission: null, data: null })],
  ])("shows the not-found panel for %s", async (_case, answer) => {
    serve({ "GET /missions/pelno/detail/x": answer, "GET /missions/pelno/mine": enrolments([]) });
    open("/missions/x");
    await screen.findByText("Mission not found");
  });

  it("waits for the mission before the placeholders go", async () => {
    serve({ "GET /missions/pelno/detail/1": reply({ mission: mission(1) }), "GET /missions/pelno/mine": enrolments([]) });
    const { container } = open("/missions/1");
    expect(container.querySelectorAll(".animate-pulse")).toHaveLength(3);
    await waitFor(() => expect(container.querySelectorAll(".animate-pulse")).toHaveLength(0));
  });
});
