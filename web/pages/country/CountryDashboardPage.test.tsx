// The country dashboard against a scripted server: the five reads, the sections they fill or hide, the
// not-found page, and what each kind of join answers.
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { HelmetProvider } from "react-helmet-async";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearTokens, storeTokens } from "../../api";
import { locales } from "../../i18n";
import { installPlannedServer, reply, type FakeServer, type PlannedAnswers } from "../../test/fakeServer";
import CountryDashboardPage from "./CountryDashboardPage";
import { EconomySection } from "./EconomySection";
import { GovernmentContact } from "./GovernmentContact";

const indicator = (code: string, unit: string, latest: number | null, extra: object = {}) => ({
  code,
  label: `Label ${code}`,
  unit,
  latest,
  latest_year: latest === null ? null : 2023,
  series: [
    { year: 2021, value: 1 },
    { year: 2022, value: 2 },
    { year: 2023, value: latest },
  ],
  projection: 4,
  ...extra,
});

const jamaica = {
  "GET /civic/stats/JAM": reply({
    total: 1234,
    by_category: [
      { category: "infrastructure", count: 20 },
      { category: "potholes_misc", count: 10 },
    ],
    by_ministry: [{ ministry_id: "works", name: "Ministry of Works", count: 30 }],
  }),
  "GET /intel/macro/JAM": reply({
    indicators: [
      indicator("NY.GDP.MKTP.CD", "US$", 1_234_567_890),
      indicator("FP.CPI.TOTL.ZG", "%", 3.456, { series: [{ year: 2023, value: 3.456 }] }),
      indicator("SL.UEM.TOTL.ZS", "%", null),
    ],
  }),
  "GET /missions/country/JAM": reply({
    missions: [
      { id: "cm-1", title: "Beach clean-up", description: "Bags provided", category: "environment", steps: ["Meet", "Collect"], signup_count: 1, completion_count: 2 },
      { id: "cm-2", title: "Pothole map", description: "Pin them", category: "odd_one", steps: [], signup_count: 7, completion_count: 0 },
    ],
  }),
  "GET /missions/mine": reply({ missions: [{ id: "cm-2" }] }),
  "GET /missions/gov/JAM": reply({
    missions: [{ id: "g-1", title: "Tree planting", description: "With Forestry", category: "road_works", difficulty: "beginner", points: 100 }],
  }),
};

let server: FakeServer;

function serve(answers: PlannedAnswers) {
  server = installPlannedServer(answers);
}

function open(path: string) {
  const router = createMemoryRouter([
      { path: "/c/:country", element: <CountryDashboardPage /> },
      { path: "/feedback", element: <p>feedback page</p> },
    ], { initialEntries: [path] });
  render(
    <HelmetProvider>
      <RouterProvider router={router} />
    </HelmetProvider>,
  );
  return router;
}

beforeEach(() => {
  localStorage.clear();
  storeTokens("access-1", "refresh-1");
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("the country dashboard", () => {
  it.each(["/c/JM", "/c/jm"])("at %s reads the five answers of Jamaica and shows them", async (path) => {
    serve(jamaica);
    open(path);
    await screen.findByText("$1.2B");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Jamaica");
    expect(screen.getByText("3.5%")).toBeTruthy();
    // An indicator without a latest value has no card; one real point draws no sparkline.
    expect(screen.queryByText("Label SL.UEM.TOTL.ZS")).toBeNull();
    expect(screen.getAllByTestId("sparkline")).toHaveLength(1);
    expect(screen.getByText("Total yearly economic output.")).toBeTruthy();
    await screen.findByText("1,234");
    expect(screen.getAllByText("Infrastructure").length).toBeGreaterThan(0);
    expect(screen.getByText("potholes_misc")).toBeTruthy();
    expect(screen.getAllByTestId("category-bar").map((bar) => bar.style.width)).toEqual(["100%", "50%"]);
    expect(screen.getByText("Ministry of Works")).toBeTruthy();
    await screen.findByText("Tree planting");
    expect(screen.getByText("road works")).toBeTruthy();
    expect(screen.getByText("100 pts")).toBeTruthy();
    expect(screen.getByText(/1 person in/).textContent).toBe("1 person in · 2 completed");
    expect(screen.getByText("See how — 2 steps ↓")).toBeTruthy();
    await waitFor(() => expect(screen.getAllByRole("button", { name: "Joined ✓" })).toHaveLength(1));
    expect(server.requests().sort()).toEqual([
      "GET /civic/stats/JAM",
      "GET /intel/macro/JAM",
      "GET /missions/country/JAM",
      "GET /missions/gov/JAM",
      "GET /missions/mine",
    ]);
    await waitFor(() => expect(document.title).toBe("Jamaica — Country Dashboard — Quvo"));
  });

  it("shows Country not found for a code outside the standard and calls nothing", async () => {
    serve({});
    open("/c/xx");
    expect(screen.getByRole("heading", { name: "Country not found" })).toBeTruthy();
    expect(screen.getByRole("link", { name: "Back to home" }).getAttribute("href")).toBe("/");
    await waitFor(() => expect(document.title).toBe("Country not found — Quvo"));
    expect(server.requests()).toEqual([]);
  });

  it("offers the first report when the server has no feedback for the country", async () => {
    serve({ ...jamaica, "GET /civic/stats/JAM": reply({ total: 0, by_category: [], by_ministry: [] }) });
    const router = open("/c/jm");
    const submit = await screen.findByRole("button", { name: "Submit Feedback" });
    expect(screen.getByText("No feedback submitted yet for Jamaica.")).toBeTruthy();
    expect(screen.queryByRole("alert")).toBeNull();
    fireEvent.click(submit);
    await waitFor(() => expect(router.state.location.pathname).toBe("/feedback"));
  });

  it.each([
    ["a 500", () => reply({ error: "down" }, 500)],
    [
      "no server",
      () => {
        throw new TypeError("offline");
      },
    ],
  ])("with %s for the stats and the economy says the dashboard failed, claims no empty feedback, and fills in on Try again", async (_, failure) => {
    serve({ ...jamaica, "GET /civic/stats/JAM": failure, "GET /intel/macro/JAM": failure });
    open("/c/jm");
    expect((await screen.findByRole("alert")).textContent).toContain("Couldn't load all of the dashboard for Jamaica.");
    await screen.findByText("Tree planting");
    expect(screen.queryByText("No feedback submitted yet for Jamaica.")).toBeNull();
    expect(screen.queryByText("Economy")).toBeNull();

    serve(jamaica);
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await screen.findByText("$1.2B");
    await screen.findByText("1,234");
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("opens one card of a kind at a time, with its steps and the feedback link for its category", async () => {
    serve(jamaica);
    open("/c/jm");
    fireEvent.click(await screen.findByText("Beach clean-up"));
    expect(screen.getByText("Collect")).toBeTruthy();
    const report = screen.getByRole("link", { name: /Spotted this issue/ });
    expect(report.getAttribute("href")).toBe("/feedback?category=environment&country=JAM");
    const hrefs = screen.getAllByRole("link").map((link) => link.getAttribute("href") ?? "");
    expect(hrefs.filter((href) => href.startsWith("/m/"))).toEqual([]);
    fireEvent.click(screen.getByText("Pothole map"));
    expect(screen.queryByText("Collect")).toBeNull();
    expect(screen.getByText("Steps coming soon — join to help shape this mission.")).toBeTruthy();
  });
});

describe("joining from the dashboard", () => {
  const withJoin = (path: string, answer: () => Response) => serve({ ...jamaica, "GET /missions/mine": reply({ missions: [] }), [path]: answer });

  it("replaces the community card with the signup's answer and marks it joined", async () => {
    withJoin("POST /missions/cm-1/signup", () => reply({ mission: { id: "cm-1", title: "Beach clean-up", signup_count: 2, completion_count: 2, steps: [] } }));
    open("/c/jm");
    await screen.findByText("Beach clean-up");
    const card = screen.getByText("Beach clean-up").closest("article")!;
    fireEvent.click(within(card).getByRole("button", { name: "Join" }));
    await within(card).findByRole("button", { name: "Joined ✓" });
    expect(within(card).getByText(/2 people in/)).toBeTruthy();
  });

  it.each([
    ["community", "POST /missions/cm-1/signup", "Beach clean-up", () => reply({ error: "no" }, 401), "Sign in to join a mission.", true],
    ["community", "POST /missions/cm-1/signup", "Beach clean-up", () => reply({ error: "busy" }, 500), "Couldn't join just now — please try again.", false],
    ["community", "POST /missions/cm-1/signup", "Beach clean-up", () => { throw new TypeError("offline"); }, "Couldn't join just now — please try again.", false],
    ["government", "POST /missions/gov/g-1/join", "Tree planting", () => reply({ error: "no" }, 401), "Sign in to join government programs.", true],
    ["government", "POST /missions/gov/g-1/join", "Tree planting", () => reply({ error: "This programme is full." }, 400), "This programme is full.", false],
    ["government", "POST /missions/gov/g-1/join", "Tree planting", () => reply({}, 409), "Couldn't join — please try again.", false],
    ["government", "POST /missions/gov/g-1/join", "Tree planting", () => { throw new TypeError("offline"); }, "Couldn't join — please try again.", false],
  ])("a %s join answered by %s shows its message", async (_kind, path, title, answer, message, offersSignIn) => {
    withJoin(path, answer);
    open("/c/jm");
    const card = (await screen.findByText(title)).closest("article")!;
    fireEvent.click(within(card).getByRole("button", { name: "Join" }));
    const status = await screen.findByRole("status");
    expect(status.textContent).toBe(offersSignIn ? `${message} Sign in` : message);
    expect(within(status).queryByRole("link", { name: "Sign in" })?.getAttribute("href") ?? null).toBe(offersSignIn ? "/" : null);
    expect(within(card).getByRole("button", { name: "Join" })).toBeTruthy();
  });

  it.each(locales.filter((locale) => locale !== "en"))("offers the sign-in link after a 401 in %s", async (locale) => {
    localStorage.setItem("quvo_locale", locale);
    clearTokens();
    withJoin("POST /missions/gov/g-1/join", () => reply({ error: "no" }, 401));
    open("/c/jm");
    const card = (await screen.findByText("Tree planting")).closest("article")!;
    fireEvent.click(within(card).getAllByRole("button").at(-1)!);
    const status = await screen.findByRole("status");
    expect(within(status).getByRole("link").getAttribute("href")).toBe("/");
    expect(status.textContent).not.toContain("Sign in");
  });
});

describe("the links that depend on settings", () => {
  const indicators = [indicator("NE.TRD.GNFS.ZS", "% of GDP", 92.4)];
  const hrefs = () => screen.queryAllByRole("link").map((link) => [link.textContent, link.getAttribute("href")]);

  it("credits and links the market-intelligence site by its short address when it is set", () => {
    render(<EconomySection indicators={indicators} name="Jamaica" intelSite="https://www.intel.example.org" />);
    expect(hrefs()).toEqual([
      ["Market intelligence by intel.example.org", "https://www.intel.example.org"],
      ["Explore full trade & market intelligence for Jamaicaintel.example.org ↗", "https://www.intel.example.org"],
    ]);
  });

  it("leaves out every link whose setting is empty, and keeps the rest of the section", () => {
    render(
      <>
        <EconomySection indicators={indicators} name="Jamaica" intelSite="" />
        <GovernmentContact address="" />
      </>,
    );
    expect(hrefs()).toEqual([]);
    expect(screen.getByText("92.4%")).toBeTruthy();
    expect(screen.getByText("Are you a government representative?")).toBeTruthy();
  });

  it("writes to the contact address when it is set", () => {
    render(<GovernmentContact address="gov@quvo.example" />);
    expect(hrefs()).toEqual([["Contact Us", "mailto:gov@quvo.example"]]);
  });
});
