// The web home page: the "See" pillar follows the network's country, the hero experiment records its
// events, and the head carries the three records search engines read.
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { StrictMode } from "react";
import { HelmetProvider } from "react-helmet-async";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeServer, reply, type FakeServer } from "../../test/fakeServer";
import { settle } from "../../test/manualClock";
import WebHomePage from "./WebHomePage";

function renderHome() {
  return render(
    <StrictMode>
      <HelmetProvider>
        <MemoryRouter>
          <WebHomePage />
        </MemoryRouter>
      </HelmetProvider>
    </StrictMode>,
  );
}

const seeLink = () => screen.getByRole("link", { name: /Open the dashboard/ }).getAttribute("href");

function events(server: FakeServer): { name: string; properties: Record<string, string> }[] {
  return server.received
    .filter((request) => request.method === "POST" && request.path === "/events")
    .map((request) => {
      const { name, properties } = request.body as { name: string; properties: Record<string, string> };
      return { name, properties };
    });
}

let server: FakeServer;
beforeEach(() => {
  localStorage.clear();
  server = installFakeServer();
});
afterEach(async () => {
  cleanup();
  await settle();
  vi.unstubAllGlobals();
});

describe("the See pillar", () => {
  it.each([
    ["US", "/c/us"],
    ["jm", "/c/jm"],
    ["JM", "/c/jm"],
    ["XX", "/c/us"],
    ["Jamaica", "/c/us"],
    [42, "/c/us"],
  ])("leads to the dashboard of the network's country %j: %s", async (country, path) => {
    server.answer((request) => (request.path === "/geo/ip" ? reply({ country }) : reply({})));
    renderHome();
    await waitFor(() => expect(server.requests()).toContain("GET /geo/ip"));
    await settle();
    expect(seeLink()).toBe(path);
  });

  it("stays on /c/us when the lookup fails or cannot be reached", async () => {
    server.answer((request) => (request.path === "/geo/ip" ? reply({ error: "down" }, 503) : reply({})));
    renderHome();
    expect(seeLink()).toBe("/c/us");
    await waitFor(() => expect(server.requests()).toContain("GET /geo/ip"));
    await settle();
    expect(seeLink()).toBe("/c/us");

    cleanup();
    server.answer(() => Promise.reject(new TypeError("Failed to fetch")));
    renderHome();
    await settle();
    expect(seeLink()).toBe("/c/us");
  });

  it("shows the four pillars in order, and a press records which one", async () => {
    server.answer((request) => (request.path === "/geo/ip" ? reply({ country: "tt" }) : reply({})));
    renderHome();
    await waitFor(() => expect(seeLink()).toBe("/c/tt"));
    const cards = screen.getAllByRole("heading", { level: 3 }).slice(0, 4);
    expect(cards.map((card) => card.textContent)).toEqual(["See", "Learn", "Act", "Live"]);
    expect(screen.getByRole("link", { name: /Start learning/ }).getAttribute("href")).toBe("/learn");
    expect(screen.getByRole("link", { name: /Browse missions/ }).getAttribute("href")).toBe("/missions");
    fireEvent.click(screen.getByRole("link", { name: /Browse missions/ }));
    await waitFor(() => expect(events(server).map((event) => event.name)).toContain("transition_cta"));
    expect(events(server).find((event) => event.name === "transition_cta")?.properties).toEqual({ pillar: "Act" });
  });
});

describe("the hero experiment", () => {
  it.each([
    ["A", "AI changed the rules.", "Quvo gives you the playbook."],
    ["B", "The future feels uncertain.", "Yours doesn't have to be."],
  ])("shows variant %s, records one impression per mount and the click of its button", async (variant, line1, line2) => {
    localStorage.setItem("quvo_ab_hero", variant);
    renderHome();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe(line1 + line2);
    await waitFor(() => expect(events(server).map((event) => event.name)).toEqual(["ab_impression"]));
    const start = screen.getByRole("link", { name: "Start free" });
    expect(start.getAttribute("href")).toBe("/talk");
    fireEvent.click(start);
    await waitFor(() => expect(events(server)).toHaveLength(2));
    expect(events(server)).toEqual([
      { name: "ab_impression", properties: { experiment: "hero", variant } },
      { name: "ab_cta_click", properties: { experiment: "hero", variant } },
    ]);
  });

  it("draws a variant once and shows the same one after a reload", async () => {
    renderHome();
    const first = screen.getByRole("heading", { level: 1 }).textContent;
    const stored = localStorage.getItem("quvo_ab_hero");
    expect(stored === "A" || stored === "B").toBe(true);
    cleanup();
    renderHome();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe(first);
    expect(localStorage.getItem("quvo_ab_hero")).toBe(stored);
  });
});

describe("the head", () => {
  const records = () =>
    Array.from(document.querySelectorAll('script[type="application/ld+json"]')).map(
      (script) => JSON.parse(script.textContent ?? "null") as Record<string, unknown>,
    );

  it("names the page, its canonical address and the Organization, SoftwareApplication and WebSite records", async () => {
    renderHome();
    await waitFor(() => expect(document.title).toBe("Quvo: Your guide through the AI era"));
    expect(document.head.querySelector('link[rel="canonical"]')?.getAttribute("href")).toBe("https://quvo.app/");
    expect(document.head.querySelector('meta[property="og:image"]')?.getAttribute("content")).toBe("/og-image.png");
    expect(document.head.querySelector('meta[name="twitter:card"]')?.getAttribute("content")).toBe("summary_large_image");
    const [organization, application, site] = records();
    expect(records().map((record) => record["@type"])).toEqual(["Organization", "SoftwareApplication", "WebSite"]);
    expect(organization).toMatchObject({ "@context": "https://schema.org", name: "Quvo", url: "https://quvo.app" });
    expect(application).toMatchObject({
      name: "Quvo",
      applicationCategory: "ProductivityApplication",
      operatingSystem: "macOS, Windows, Linux, iOS, Android, Web",
      url: "https://quvo.app/",
      image: "https://quvo.app/og-image.png",
      publisher: { "@type": "Organization", name: "Quvo" },
    });
    expect(application?.description).toBe(document.head.querySelector('meta[name="description"]')?.getAttribute("content"));
    expect(site).toMatchObject({ "@type": "WebSite", name: "Quvo", url: "https://quvo.app/" });
  });
});
