// The Explore page over the real browser store and a scripted server: what it maps, its frame loop,
// and the missions tab's lists, fetched once per visit.
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { HelmetProvider } from "react-helmet-async";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../../api";
import { localStore, setPersonaAddendum, setProfile } from "../../memory";
import { freshMemory } from "../../test/freshMemory";
import { installFakeServer, reply, type FakeServer } from "../../test/fakeServer";
import { manualFrames } from "../../test/manualFrames";
import ExplorePage from "./ExplorePage";

/** A 2D context that keeps the texts drawn on it; everything else it takes and ignores. */
function recordingCanvas(): string[] {
  const texts: string[] = [];
  const context = new Proxy({} as Record<string | symbol, unknown>, {
    get: (target, key) => (key === "fillText" ? (text: string) => texts.push(text) : (target[key] ?? (() => undefined))),
    set: (target, key, value) => {
      target[key] = value;
      return true;
    },
  });
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockReturnValue(context as unknown as CanvasRenderingContext2D);
  return texts;
}

let server: FakeServer;

function serve(answers: Record<string, Response | (() => Response)>) {
  server = installFakeServer((request) => {
    const planned = answers[`${request.method} ${request.path}`];
    if (planned === undefined) return reply({ error: "not planned" }, 404);
    return typeof planned === "function" ? planned() : planned.clone();
  });
}

function open() {
  const router = createMemoryRouter(
    [
      { path: "/explore", element: <ExplorePage /> },
      { path: "/signin", element: <p>sign-in page</p> },
    ],
    { initialEntries: ["/explore"] },
  );
  return render(
    <HelmetProvider>
      <RouterProvider router={router} />
    </HelmetProvider>,
  );
}

const missionLists = (requests: string[]) => requests.filter((request) => request.startsWith("GET /missions/pelno/"));

beforeEach(async () => {
  await freshMemory();
  serve({});
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the memory graph", () => {
  it("maps nothing for a fresh store, even when the memory pull fails", async () => {
    storeTokens("access-1", "refresh-1");
    open();
    expect(screen.getByText("mapping")).toBeTruthy();
    await screen.findByText("Nothing mapped yet.");
    expect(screen.getByText("Talk to Quvo for a while, then come back.")).toBeTruthy();
    expect(server.requests()).toContain("GET /sync/context");
  });

  it("draws the stored memory each frame and stops drawing when the page is left", async () => {
    const frames = manualFrames();
    const drawn = recordingCanvas();
    await setProfile({ name: "Ana", home_city: "Lisbon" });
    await localStore.upsertEntity({ id: "m", type: "person", name: "Marta", confidence: 0.9 });
    await localStore.upsertEntity({ id: "p", type: "company", name: "Padaria Lisboa", confidence: 0.4 });
    await localStore.addRelationship("m", "p", "works_at", 3);
    await localStore.importTurn({ id: "t1", sessionId: "s", userMessage: "hi", assistantMessage: "hello", createdAt: Date.now() });
    await setPersonaAddendum("Ana likes brief answers. Mornings are busy.");
    const view = open();
    await screen.findByText("hover a node");
    expect(screen.queryByText("Nothing mapped yet.")).toBeNull();

    act(() => frames.run(3));
    expect(new Set(drawn)).toEqual(new Set(["Ana", "Lisbon", "Marta", "Padaria Lisboa", "1 conversation", "Ana likes brief answ…"]));
    expect(frames.pending.size).toBe(1);

    view.unmount();
    expect(frames.pending.size).toBe(0);
  });
});

describe("the missions tab", () => {
  const mission = (id: string, title: string) => ({ id, title, description: `About ${title}`, status: "active", difficultyLevel: "beginner" });

  const lists = {
    "GET /missions/pelno/list": reply({ missions: [mission("reef/2 b", "Reef clean-up"), mission("7", "Tree planting")] }),
    "GET /missions/pelno/mine": reply({ missions: [] }),
    "GET /missions/pelno/matches": reply({ data: [{ mission: mission("7", "Tree planting"), matchScore: 80, reasons: ["Near you"] }] }),
  };

  it("fetches its three lists once per visit, counts them, links by encoded id and offers browsing when none is joined", async () => {
    storeTokens("access-1", "refresh-1");
    serve(lists);
    open();
    await screen.findByText("Nothing mapped yet.");
    expect(missionLists(server.requests())).toEqual([]);

    fireEvent.click(screen.getByRole("tab", { name: "Missions" }));
    await screen.findByText("Reef clean-up");
    expect(document.querySelector("canvas")?.className).toContain("opacity-[0.12]");
    expect(screen.getByText("Reef clean-up").closest("a")?.getAttribute("href")).toBe("/missions/reef%2F2%20b");
    expect(screen.getAllByRole("tab").map((tab) => tab.textContent)).toEqual([
      "All (2)",
      "My",
      "For You (1)",
      "Graph",
      "Skills",
      "Missions",
      "People",
    ]);
    fireEvent.click(screen.getByRole("tab", { name: "My" }));
    expect(screen.getByText("No missions yet")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Browse Missions" }));
    expect(screen.getByText("Tree planting")).toBeTruthy();

    fireEvent.click(screen.getByRole("tab", { name: "Skills" }));
    await screen.findByText("Skill Tree");
    fireEvent.click(screen.getByRole("tab", { name: "Missions" }));
    await screen.findByText("Reef clean-up");
    fireEvent.click(screen.getByRole("tab", { name: "For You (1)" }));
    expect(screen.getByText("· Near you")).toBeTruthy();
    expect(missionLists(server.requests()).sort()).toEqual(["GET /missions/pelno/list", "GET /missions/pelno/matches", "GET /missions/pelno/mine"]);
  });

  it.each([
    ["a 500", () => reply({ missions: [{ id: "e1", missionId: "7", status: "active" }] }, 500)],
    [
      "no server",
      () => {
        throw new TypeError("Load failed");
      },
    ],
  ])("with %s for one list says the missions failed, not that there are none, and loads them on Try again", async (_, failure) => {
    storeTokens("access-1", "refresh-1");
    serve({ ...lists, "GET /missions/pelno/mine": failure });
    open();
    fireEvent.click(screen.getByRole("tab", { name: "Missions" }));
    expect((await screen.findByRole("alert")).textContent).toContain("Couldn't load missions.");
    expect(screen.queryByText("No missions yet")).toBeNull();
    expect(screen.queryByText("No missions available")).toBeNull();

    serve(lists);
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await screen.findByText("Reef clean-up");
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("asks a visitor without a session to sign in, and fetches nothing", async () => {
    open();
    fireEvent.click(screen.getByRole("tab", { name: "Missions" }));
    expect(screen.getByRole("link", { name: "Sign in" }).getAttribute("href")).toBe("/signin");
    expect(screen.getByText(/to browse and join missions\./)).toBeTruthy();
    await waitFor(() => expect(missionLists(server.requests())).toEqual([]));
  });
});

describe("the skills tab", () => {
  it("lights the profile's skills, read each time the tab opens, and describes the chosen one", async () => {
    open();
    fireEvent.click(screen.getByRole("tab", { name: "Skills" }));
    await screen.findByText("Skill Tree");
    expect(document.querySelector('[data-owned="true"]')).toBeNull();

    await localStore.setMeta("profile_skills", JSON.stringify([{ id: "s1", name: "Empathy", proficiency: "advanced", years: "3" }]));
    fireEvent.click(screen.getByRole("tab", { name: "Graph" }));
    fireEvent.click(screen.getByRole("tab", { name: "Skills" }));
    await waitFor(() => expect(document.querySelector('[data-owned="true"]')?.getAttribute("aria-label")).toBe("Empathy"));
    fireEvent.click(screen.getByRole("button", { name: "Empathy" }));
    const card = screen.getByRole("region", { name: "Empathy" });
    expect(card.textContent).toContain("In your profile");
    expect(card.textContent).toContain("Sensing and understanding what another person feels");
  });
});
