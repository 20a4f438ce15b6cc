// The dashboards against a scripted server: what each shows of its answer, its failure and empty
// states, and shape previews that stay pictures.
import { cleanup, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeServer, reply } from "../../../test/fakeServer";
import { AbPage } from "./AbPage";
import { EventsPage } from "./EventsPage";
import { OverviewPage } from "./OverviewPage";
import { ShapesPage } from "./ShapesPage";

function serve(answers: Record<string, Response>) {
  installFakeServer((request) => answers[request.path]?.clone() ?? reply({ error: "not planned" }, 404));
}

function show(page: React.ReactElement) {
  render(<MemoryRouter>{page}</MemoryRouter>);
}

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  delete (window as { __svgRan?: boolean }).__svgRan;
});

const hostile =
  '<svg xmlns="http://www.w3.org/2000/svg" onload="window.__svgRan = true"><script>window.__svgRan = true</script><circle r="4"/></svg>';

describe("the shapes page", () => {
  it("shows previews as images of the SVG text, so nothing inside them runs", async () => {
    serve({
      "/admin/shapes/catalog": reply({
        globals: [
          { name: "star", display_name: "Star", category: "catalog", count: 1500, request_count: 0, source: "curated", svg_front: hostile, svg_side: hostile, svg_top: null },
          { name: "house", display_name: null, category: "catalog", count: 1500, request_count: 12, source: "curated", svg_front: hostile, svg_side: hostile, svg_top: hostile },
        ],
        user_only: [{ name: "octopus", category: "user", count: 1500, request_count: 3, source: "generated" }],
      }),
    });
    show(<ShapesPage />);
    await screen.findByText("Star");
    expect(screen.getByText("2 global · 1 user-only")).toBeTruthy();
    expect(screen.getByText("catalog · 1,500 pts · curated")).toBeTruthy();
    expect(screen.getByText("catalog · 1,500 pts · 12 req · curated")).toBeTruthy();
    expect(screen.getByText("house")).toBeTruthy();
    const images = [...document.querySelectorAll("img")];
    expect(images).toHaveLength(5);
    for (const image of images) expect(image.getAttribute("src")).toMatch(/^data:image\/svg\+xml;charset=utf-8,%3Csvg/);
    expect(document.querySelector("script, svg, circle")).toBeNull();
    expect((window as { __svgRan?: boolean }).__svgRan).toBeUndefined();
  });

  it.each([
    ["an empty catalogue", reply({ globals: [], user_only: [] }), "No shapes in the catalog yet."],
    ["a refusal", reply({ error: "nope" }, 500), "Failed to load shape catalog."],
  ])("shows %s", async (_case, answer, text) => {
    serve({ "/admin/shapes/catalog": answer });
    show(<ShapesPage />);
    expect(await screen.findByText(text)).toBeTruthy();
  });
});

describe("the overview", () => {
  it("works out the average turns from the week's messages when the server gives none", async () => {
    serve({
      "/admin/stats": reply({
        users_total: 12,
        users_7d: 2,
        messages_per_session: 0,
        messages_7d: 9,
        sessions_7d: 4,
        sessions_7d_prev: 8,
        identified_sessions_7d: 3,
        top_events_7d: [{ name: "page_view", count: 10 }, { name: "message_sent", count: 14 }],
      }),
    });
    show(<OverviewPage />);
    await screen.findByText("Key metrics");
    expect(screen.getAllByText("2.3")).toHaveLength(2);
    expect(screen.getByText("50% down")).toBeTruthy();
    // The active users fall back to the identified sessions, with no prior week to compare.
    const active = screen.getByText("Active users").parentElement;
    expect(active?.textContent).toBe("Active users3signed-in, 7d");
    const bars = [...document.querySelectorAll<HTMLElement>("[style]")].map((bar) => bar.style.width);
    expect(bars.slice(0, 2)).toEqual(["100%", "100%"]);
    expect(screen.getByText("Auto-refreshes every 30s")).toBeTruthy();
  });

  it("shows the failure panel when the statistics are refused", async () => {
    serve({ "/admin/stats": reply({ error: "down" }, 503) });
    show(<OverviewPage />);
    expect(await screen.findByText("Failed to load stats.")).toBeTruthy();
    expect(screen.getByText("Check backend connectivity and your auth token.")).toBeTruthy();
  });
});

describe("the events and A/B pages", () => {
  it("cuts long properties to 60 characters and names signed-out users anon", async () => {
    const properties = { path: "/chat", referrer: "https://example.com/a/very/long/address/indeed" };
    serve({
      "/admin/events": reply([
        { id: 7, created_at: new Date().toISOString(), name: "cta_download", session_id: "sess-1234567890", user_id: null, properties },
      ]),
    });
    show(<EventsPage />);
    await screen.findByText("cta_download");
    expect(screen.getByText(`${JSON.stringify(properties).slice(0, 60)}...`)).toBeTruthy();
    expect(screen.getByText("anon")).toBeTruthy();
    expect(screen.getByText("sess-123")).toBeTruthy();
  });

  it.each([
    ["an answer that is not a list", reply({ rows: [] })],
    ["a refusal", reply({ error: "nope" }, 500)],
  ])("reads %s as no experiments", async (_case, answer) => {
    serve({ "/admin/ab": answer });
    show(<AbPage />);
    expect(await screen.findByText("No A/B data yet. Impressions are tracked when visitors land on the page.")).toBeTruthy();
  });

  it("marks the leader with its margin", async () => {
    serve({
      "/admin/ab": reply([
        { experiment: "headline", variant: "a", impressions: 100, clicks: 5, ctr: 5.27 },
        { experiment: "headline", variant: "b", impressions: 100, clicks: 9, ctr: 9 },
      ]),
    });
    show(<AbPage />);
    await screen.findByText("leading");
    expect(screen.getByText("+3.7pp")).toBeTruthy();
    expect(screen.getByText("Variant b").textContent).toBe("Variant bleading");
  });
});
