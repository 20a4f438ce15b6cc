// The studio against a scripted server: what Brief sends and shows, Review's copy issues and decisions,
// and publishing that never posts twice to a network where the variant is already live.
import { cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeServer, reply, type FakeRequest } from "../../test/fakeServer";
import { BriefTab } from "./BriefTab";
import { openStudio } from "./openStudioForTest";
import { ReviewTab } from "./ReviewTab";

const media = "https://media.test/vertical.mp4";

const variants = [
  { id: "v-clean", title: "Kept close", script: "Your memory, kept close.", captions: [{ text: "Kept close", startSec: 0, endSec: 2 }], durationSec: 12, hookType: "fact", emotion: "warm", animation: "orb", postCaptions: { tiktok: "tt caption" }, mp4: { vertical: media } },
  { id: "v-dash", title: "Dash", script: "Ask it anything – it listens.", captions: [], hookType: "joke", emotion: "playful", animation: "wave", postCaptions: {}, mp4: { vertical: media } },
];

type Studio = { answer: (request: FakeRequest) => Response | undefined };

function serveStudio(extra: Studio["answer"] = () => undefined) {
  return installFakeServer((request) => {
    const special = extra(request);
    if (special !== undefined) return special;
    switch (`${request.method} ${request.path.split("?")[0]}`) {
      case "GET /ad-studio/variants":
        return reply({ variants });
      case "GET /ad-studio/approvals":
        return reply({ approvals: {} });
      case "GET /ad-studio/publishes":
        return reply({ published: {} });
      case "GET /ad-studio/settings":
        return reply({ settings: {} });
      case "GET /ad-studio/jobs":
        return reply({ jobs: [] });
      case "GET /ad-studio/stats":
        return reply({ stats: {} });
      default:
        return reply({ ok: true });
    }
  });
}

const openTabs = (path: string) => openStudio(path, { "": <BriefTab />, review: <ReviewTab /> });

afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("the Brief", () => {
  it("turns two hooks and a varied tone into 10 variants and posts that brief", async () => {
    const server = serveStudio((request) => (request.path === "/ad-studio/generate" ? reply({ message: "Queued 10 variants on the render runner." }, 202) : undefined));
    openTabs("/admin/ads");
    const hook = await screen.findByTestId("lever-hook");
    fireEvent.click(within(hook).getByText("vary"));
    fireEvent.click(within(hook).getByText("joke"));
    fireEvent.click(within(hook).getByText("fact"));
    fireEvent.click(within(screen.getByTestId("lever-tone")).getByText("vary"));
    expect(screen.getByTestId("combo-line").textContent).toBe("10 combos → 10 variants");
    fireEvent.click(screen.getByText("Generate 10 variants"));
    await screen.findByText("Queued 10 variants on the render runner.");
    const generate = server.received.find((request) => request.path === "/ad-studio/generate");
    expect(generate?.body).toEqual({
      count: 10,
      formats: ["vertical"],
      biasToWinners: false,
      mode: "explore",
      levers: { hook: { mode: "vary", values: ["joke", "fact"] }, tone: { mode: "vary", values: [] } },
    });
    expect(screen.getByText(/Taking you to Review/)).toBeTruthy();
  });

  it.each([
    [reply({ error: "A render is already running. Give it a minute." }, 409), "A render is already running. Give it a minute."],
    [reply({}, 409), "A render is already running. Try again in a minute."],
    [new Response("runner down", { status: 502 }), "server returned 502: runner down"],
  ])("reports a refused batch (%#)", async (answer, line) => {
    serveStudio((request) => (request.path === "/ad-studio/generate" ? answer : undefined));
    openTabs("/admin/ads?bias=1");
    fireEvent.click(await screen.findByText("Generate 1 variant"));
    expect(await screen.findByText(line)).toBeTruthy();
    expect((screen.getByRole("checkbox") as HTMLInputElement).checked).toBe(true);
  });
});

describe("Review", () => {
  it("lists the copy issues and will not approve a variant that has them", async () => {
    serveStudio();
    openTabs("/admin/ads/review");
    const issues = await screen.findByTestId("copy-issues");
    expect(issues.textContent).toContain('⚠ em/en dash in copy: "Ask it anything – it listens."');
    const dashCard = issues.closest("article") as HTMLElement;
    expect((within(dashCard).getByText("Approve") as HTMLButtonElement).disabled).toBe(true);
  });

  it("shows a decision at once and posts it", async () => {
    const server = serveStudio();
    openTabs("/admin/ads/review");
    const card = (await screen.findByText("Kept close", { selector: "h3" })).closest("article") as HTMLElement;
    fireEvent.click(within(card).getByText("Approve"));
    expect(within(card).getByText("Approve").getAttribute("aria-pressed")).toBe("true");
    await waitFor(() =>
      expect(server.received.find((request) => request.method === "POST" && request.path === "/ad-studio/approvals")?.body).toEqual({ variantId: "v-clean", decision: "approved" }),
    );
  });

  it("retries only the networks that failed, so no network gets the same post twice", async () => {
    let instagramFails = true;
    const server = serveStudio((request) => {
      if (request.path !== "/ad-studio/publish") return undefined;
      const [platform] = (request.body as { platforms: string[] }).platforms;
      if (platform === "instagram" && instagramFails) return reply({ status: "error", ayrshare: { message: "busy" } }, 400);
      return reply({ status: "success", ayrshare: { postIds: [{ platform, postUrl: `https://posted.test/${platform}` }] } });
    });
    openTabs("/admin/ads/review");
    const card = (await screen.findByText("Kept close", { selector: "h3" })).closest("article") as HTMLElement;
    fireEvent.click(within(card).getByText("Publish"));
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "OK" }));
    await within(card).findByText("Failed — retry");
    const posted = () => server.received.filter((request) => request.path === "/ad-studio/publish").map((request) => (request.body as { platforms: string[] }).platforms[0]);
    expect(posted().sort()).toEqual(["facebook", "instagram", "tiktok"]);
    expect(server.received.find((request) => request.path === "/ad-studio/publish" && (request.body as { platforms: string[] }).platforms[0] === "tiktok")?.body).toEqual({
      variantId: "v-clean",
      caption: "tt caption",
      platforms: ["tiktok"],
      mediaUrl: media,
    });
    instagramFails = false;
    fireEvent.click(within(card).getByText("Failed — retry"));
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "OK" }));
    await within(card).findByText("Published ✓");
    expect(posted().sort()).toEqual(["facebook", "instagram", "instagram", "tiktok"]);
    expect(server.received.find((request) => request.method === "POST" && request.path === "/ad-studio/approvals")?.body).toEqual({ variantId: "v-clean", decision: "approved" });
  });

  it("will not publish a variant without a public video", async () => {
    const server = installFakeServer((request) =>
      request.path === "/ad-studio/variants" ? reply({ variants: [{ ...variants[0], mp4: { vertical: "file:///tmp/ad.mp4" } }] }) : reply({}),
    );
    openTabs("/admin/ads/review");
    fireEvent.click(await screen.findByRole("button", { name: "Publish" }));
    const notice = await screen.findByRole("alertdialog", { name: "This variant has no public video URL yet — re-generate so it uploads to GCS." });
    // A notice has nothing to cancel: "OK" alone dismisses it.
    expect(within(notice).getAllByRole("button").map((button) => button.textContent)).toEqual(["OK"]);
    fireEvent.click(within(notice).getByRole("button", { name: "OK" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(server.received.some((request) => request.path === "/ad-studio/publish")).toBe(false);
  });
});

describe("the job banner", () => {
  it("reloads the studio once more when a job it saw running has ended, so its last variants show", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    try {
      let jobPolls = 0;
      const server = serveStudio((request) => {
        if (request.path !== "/ad-studio/jobs") return undefined;
        jobPolls += 1;
        const status = jobPolls === 1 ? "running" : "done";
        return reply({ jobs: [{ id: "job-1", status, total: 2, completed: status === "done" ? 2 : 1, message: "", error: "" }] });
      });
      openTabs("/admin/ads/review");
      const variantLoads = () => server.received.filter((request) => request.path === "/ad-studio/variants").length;
      await waitFor(() => expect(jobPolls).toBe(1));
      const beforeEnd = variantLoads();
      await vi.advanceTimersByTimeAsync(3000);
      await waitFor(() => expect(jobPolls).toBe(2));
      await waitFor(() => expect(variantLoads()).toBe(beforeEnd + 1));
    } finally {
      vi.useRealTimers();
    }
  });
});
