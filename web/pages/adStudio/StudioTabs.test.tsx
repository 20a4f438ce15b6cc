// Publish, Ads, Rankings and Paid (Meta) against a scripted server.
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeServer, reply, type FakeRequest } from "../../test/fakeServer";
import { AdsTab } from "./AdsTab";
import { useAdStudio } from "./AdStudioStore";
import { MetaTab } from "./MetaTab";
import { openStudio } from "./openStudioForTest";
import { PublishTab } from "./PublishTab";
import { RankingsTab } from "./RankingsTab";

const variant = {
  id: "v1",
  title: "Kept close, a title long enough that the ad name has to be cut at sixty characters",
  script: "Your memory, kept close.",
  captions: [],
  durationSec: 12,
  hookType: "fact",
  emotion: "warm",
  animation: "orb",
  postCaptions: { facebook: "f".repeat(100) },
  mp4: { vertical: "https://media.test/v.mp4", horizontal: "https://media.test/h.mp4" },
};

function serve(answers: Record<string, unknown>, special: (request: FakeRequest) => Response | undefined = () => undefined) {
  return installFakeServer((request) => {
    const own = special(request);
    if (own !== undefined) return own;
    const path = request.path.split("?")[0] ?? "";
    const planned = answers[path.replace("/ad-studio", "")];
    return planned === undefined ? reply({}) : reply(planned);
  });
}

const base = {
  "/variants": { variants: [variant] },
  "/approvals": { approvals: { v1: "approved" } },
  "/jobs": { jobs: [] },
};

const openTab = (path: string, tab: React.ReactElement) => openStudio(`/admin/ads/${path}`, { [path]: tab });

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

describe("Publish", () => {
  it("warns when the Facebook caption and its link pass the fold", async () => {
    serve({ ...base, "/settings": { settings: { fb_link: "https://quvo.test/" + "l".repeat(12) } } });
    openTab("publish", <PublishTab />);
    const note = await screen.findByTestId("facebook-note");
    expect(note.textContent).toContain("appended · 131 chars — likely past Facebook’s “See more”");
  });

  it("forgets a live post before posting it again", async () => {
    const server = serve({ ...base, "/publishes": { published: { v1: { platforms: ["tiktok"], postIds: [{ platform: "tiktok", id: "t1", ayrshareId: "a1", postUrl: "" }] } } } });
    openTab("publish", <PublishTab />);
    fireEvent.click(within(await screen.findByTestId("publish-tiktok")).getByText("Re-publish"));
    const question = await screen.findByRole("alertdialog");
    expect(question.textContent).toContain("TikTok");
    fireEvent.click(within(question).getByRole("button", { name: "OK" }));
    await waitFor(() => expect(server.requests()).toContain("POST /ad-studio/publish"));
    const actions = server.requests().filter((line) => line.startsWith("POST"));
    expect(actions.slice(0, 2)).toEqual(["POST /ad-studio/forget", "POST /ad-studio/publish"]);
    expect(server.received.find((request) => request.path === "/ad-studio/forget")?.body).toEqual({ variantId: "v1", platform: "tiktok" });
  });
});

describe("Ads", () => {
  it("boosts a Facebook post with the launch markets and the title cut to 60 characters", async () => {
    const server = serve({
      ...base,
      "/settings": { settings: { ad_account_id: "act_1" } },
      "/publishes": { published: { v1: { platforms: ["facebook"], postIds: [{ platform: "facebook", id: "fb_9", ayrshareId: "a9", postUrl: "" }] } } },
      "/ads/accounts": { adAccounts: [{ accountId: "act_1", name: "Quvo", fundingSource: { displayName: "Visa 4242" } }] },
      "/ads/boosts": { boosts: [{ variantId: "v1", adId: "ad1", adName: "first", status: "PAUSED", dailyBudget: 5 }] },
    });
    openTab("ads", <AdsTab />);
    expect(await screen.findByText("❚❚ Paused")).toBeTruthy();
    fireEvent.click(screen.getByText("Boost again…"));
    fireEvent.click(screen.getByText("Create paused ad"));
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "OK" }));
    await waitFor(() => expect(server.requests()).toContain("POST /ad-studio/ads/boost"));
    expect(server.received.find((request) => request.path === "/ad-studio/ads/boost")?.body).toEqual({
      variantId: "v1",
      fbPostId: "fb_9",
      accountId: "act_1",
      adName: variant.title.slice(0, 60),
      budget: 5,
      goal: "engagement",
      countries: ["US", "JM", "TT", "BB", "GY", "AG", "GD", "LC", "VC"],
      gender: "all",
      minAge: 18,
      maxAge: 65,
      interests: [],
      status: "paused",
    });
  });

  it("shows why the ad accounts did not load", async () => {
    serve(base, (request) => (request.path === "/ad-studio/ads/accounts" ? reply({ error: "no token" }, 502) : undefined));
    openTab("ads", <AdsTab />);
    expect(await screen.findByText("status 502")).toBeTruthy();
  });
});

describe("Rankings", () => {
  it("ranks the rows, clamps lift bars and keeps asking for live figures after Refresh", async () => {
    const server = serve({
      ...base,
      "/leaderboard": { variants: [{ variantId: "v1", title: "Winner", score: 1500, views: 1500, reach: 0, engagementRate: 4.5, spend: 0, perPlatform: [], fetchedAt: "2026-12-15T10:00:00Z" }] },
      "/lever-stats": { sampleSize: 3, levers: { hookType: [{ value: "fact", lift: 240, count: 2 }, { value: "joke", lift: -30, count: 1 }] } },
    });
    openTab("rankings", <RankingsTab />);
    expect(await screen.findByText("★ Top")).toBeTruthy();
    expect(screen.getByText("+240%")).toBeTruthy();
    expect(screen.getByText("-30%")).toBeTruthy();
    expect(screen.getByText("1.5k views")).toBeTruthy();
    fireEvent.click(screen.getByText("Refresh"));
    await waitFor(() => expect(server.requests()).toContain("GET /ad-studio/leaderboard?refresh=true"));
  });
});

describe("Paid (Meta)", () => {
  it("explains how to connect when the server has no token", async () => {
    serve({ ...base, "/meta/summary": { configured: false, message: "META_ADS_ACCESS_TOKEN is not set on the server." } });
    openTab("meta", <MetaTab />);
    expect(await screen.findByText("Connect a Meta ads token to see paid performance.")).toBeTruthy();
    expect(screen.getByText("META_ADS_ACCESS_TOKEN is not set on the server.")).toBeTruthy();
  });
});

describe("the studio store", () => {
  it("refuses hooks outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const Lonely = () => <p>{useAdStudio().state}</p>;
    expect(() => render(<Lonely />)).toThrow("AdStudio store hooks must be used within <AdStudioStoreProvider>");
  });
});
