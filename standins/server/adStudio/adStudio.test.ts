// The ad studio's stand-in: staff-only paths, the seeded library, the render runner's jobs, posting
// with its duplicate guard, boosts and the paid summary.
// @vitest-environment node
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { send, signIn, signedInStandin, startTestStandin } from "../test/harness";
import { parseOptions, UsageError } from "../options";

const kStaffPhone = "+15550001111";
const live = signedInStandin({ staff: [kStaffPhone] });

const call = (method: string, path: string, body?: unknown) =>
  send(live.standin, method, path, body, live.session.access_token);
async function read<T>(path: string): Promise<T> {
  const response = await call("GET", path);
  expect(response.status).toBe(200);
  return (await response.json()) as T;
}

interface Variant {
  id: string;
  script: string;
  captions: { text: string; startSec: number; endSec: number }[];
  durationSec?: number;
  hookType: string;
  mp4: Record<string, string>;
  levers: Record<string, string>;
}
interface Job {
  id: string;
  status: string;
  total: number;
  completed: number;
  message: string;
  error: string | null;
}
interface Published {
  platforms: string[];
  postIds: { platform: string; id: string; ayrshareId: string; postUrl: string }[];
}

const variants = async () => (await read<{ variants: Variant[] }>("/ad-studio/variants")).variants;
const published = async () => (await read<{ published: Record<string, Published> }>("/ad-studio/publishes")).published;

const brief = (overrides: Record<string, unknown> = {}) => ({
  count: 10,
  formats: ["vertical", "square"],
  biasToWinners: false,
  mode: "explore",
  levers: { hook: { mode: "vary", values: ["joke", "fact"] }, tone: { mode: "vary", values: [] } },
  voice: { mode: "fix", values: ["kore"] },
  ...overrides,
});

describe("the ad studio's paths", () => {
  it.each([
    ["GET", "/ad-studio/variants"],
    ["GET", "/ad-studio/jobs"],
    ["GET", "/ad-studio/leaderboard"],
    ["GET", "/ad-studio/meta/summary?datePreset=last_7d"],
    ["POST", "/ad-studio/generate"],
    ["POST", "/ad-studio/publish"],
    ["POST", "/ad-studio/ads/boost"],
    ["DELETE", "/ad-studio/variants/memory-question-01"],
  ])("%s %s answers 401 signed out and 403 to a user who is not staff", async (method, path) => {
    expect((await send(live.standin, method, path)).status).toBe(401);
    const other = await signIn(live.standin, "+15550002222");
    const body = method === "GET" ? undefined : {};
    expect((await send(live.standin, method, path, body, other.access_token)).status).toBe(403);
  });

  it("serves the clips and post pages without a sign-in, and nothing outside them", async () => {
    const clip = await send(live.standin, "GET", "/ad-studio/media/vertical.mp4");
    expect(clip.headers.get("content-type")).toBe("video/mp4");
    const size = (await clip.arrayBuffer()).byteLength;
    expect(size).toBeGreaterThan(1_000);
    const part = await fetch(`${live.standin.base}/ad-studio/media/vertical.mp4`, { headers: { Range: "bytes=0-99" } });
    expect(part.status).toBe(206);
    expect(part.headers.get("content-range")).toBe(`bytes 0-99/${size}`);
    expect((await part.arrayBuffer()).byteLength).toBe(100);
    expect((await send(live.standin, "GET", "/ad-studio/media/..%2Fmedia.ts")).status).toBe(404);
    const page = await send(live.standin, "GET", "/ad-studio/posted/facebook/%3Cscript%3E");
    expect(await page.text()).toContain("&lt;script&gt;");
  });
});

describe("the seeded library", () => {
  it("holds variants whose copy a reviewer must catch, with clips on the stand-in", async () => {
    const library = await variants();
    const byId = new Map(library.map((variant) => [variant.id, variant]));
    expect(byId.get("privacy-fact-02")?.script).toContain("–");
    const [first, second] = byId.get("night-owl-joke-03")?.captions ?? [];
    expect(second?.startSec).toBeLessThan(first?.endSec ?? 0);
    expect(byId.get("founder-statement-04")?.durationSec).toBeUndefined();
    expect(byId.get("memory-question-01")?.mp4.vertical).toBe(`${live.standin.base}/ad-studio/media/vertical.mp4`);
    expect(byId.get("local-render-05")?.mp4.vertical).toMatch(/^file:\/\//);
  });

  it("answers decisions, posts, boosts, rankings and lever lifts from the same library", async () => {
    const approvals = (await read<{ approvals: Record<string, string> }>("/ad-studio/approvals")).approvals;
    expect(approvals).toMatchObject({ "memory-question-01": "approved", "parent-pov-06": "rejected" });
    const posts = await published();
    expect(posts["memory-question-01"]?.platforms).toEqual(["tiktok", "instagram", "facebook"]);
    expect(posts["founder-statement-04"]?.platforms).toEqual(["tiktok", "instagram"]);

    const { stats } = await read<{ stats: Record<string, { organic: { perPlatform: { platform: string; reach: number }[] }; paid: { ads: number; spend: number } }> }>("/ad-studio/stats");
    expect(stats["memory-question-01"]?.paid.ads).toBe(1);
    expect(stats["memory-question-01"]?.paid.spend).toBeGreaterThan(0);
    // A private TikTok post reaches nobody.
    expect(stats["founder-statement-04"]?.organic.perPlatform.find((row) => row.platform === "tiktok")?.reach).toBe(0);

    const { variants: rows } = await read<{ variants: { variantId: string; score: number; fetchedAt: string }[] }>("/ad-studio/leaderboard");
    expect(rows.map((row) => row.variantId).sort()).toEqual(["founder-statement-04", "memory-question-01"]);
    expect(rows[0]?.score).toBeGreaterThanOrEqual(rows[1]?.score ?? 0);
    live.standin.clock.advance(60_000);
    const refreshed = await read<{ variants: { fetchedAt: string }[] }>("/ad-studio/leaderboard?refresh=true");
    expect(refreshed.variants[0]?.fetchedAt).toBe(new Date(live.standin.clock.now()).toISOString());

    const lifts = await read<{ sampleSize: number; levers: Record<string, { value: string; lift: number; count: number }[]> }>("/ad-studio/lever-stats");
    expect(lifts.sampleSize).toBe(2);
    expect(lifts.levers.hookType?.map((row) => row.count)).toEqual([1, 1]);
    const [better, worse] = lifts.levers.hookType ?? [];
    expect(better?.lift).toBeGreaterThan(0);
    expect(worse?.lift).toBeLessThan(0);
  });
});

describe("generating a batch", () => {
  it("queues the brief (202), refuses a second one while it renders (409) and adds variants over a few seconds", async () => {
    const before = (await variants()).length;
    const started = await call("POST", "/ad-studio/generate", brief());
    expect(started.status).toBe(202);
    expect(await started.json()).toMatchObject({ message: "Queued 10 variants on the render runner." });
    const busy = await call("POST", "/ad-studio/generate", brief());
    expect(busy.status).toBe(409);
    expect(await busy.json()).toEqual({ error: "A render is already running. Try again in a minute." });

    live.standin.clock.advance(4_600);
    const [running] = (await read<{ jobs: Job[] }>("/ad-studio/jobs")).jobs;
    expect(running).toMatchObject({ status: "running", total: 10, completed: 3, error: null });
    expect(running?.message).toBe("rendering variant 4 (vertical, square)");
    expect((await variants()).length).toBe(before + 3);

    live.standin.clock.advance(15_000);
    const [done] = (await read<{ jobs: Job[] }>("/ad-studio/jobs")).jobs;
    expect(done).toMatchObject({ status: "done", completed: 10 });
    const added = (await variants()).slice(before);
    // The matrix of two hooks by five tones, each cell once, every clip in both formats and the fixed voice.
    expect(new Set(added.map((variant) => `${variant.levers.hookType}/${variant.levers.tone}`)).size).toBe(10);
    expect(added.every((variant) => variant.levers.voice === "kore" && Object.keys(variant.mp4).join() === "vertical,square")).toBe(true);
    expect(added.some((variant) => /[–—]/.test(variant.script))).toBe(false);
    expect((await call("POST", "/ad-studio/generate", brief({ count: 1 }))).status).toBe(202);
  });

  it("renders a sample leaning toward the top-ranked variant's levers where the brief leaves them to the runner", async () => {
    const [top] = (await read<{ variants: { variantId: string }[] }>("/ad-studio/leaderboard")).variants;
    const winner = (await variants()).find((variant) => variant.id === top?.variantId);
    const before = (await variants()).length;
    const sample = brief({ count: 4, mode: "sample", biasToWinners: true, levers: { cta: { mode: "fix", values: ["none"] } }, voice: undefined });
    expect((await call("POST", "/ad-studio/generate", sample)).status).toBe(202);
    live.standin.clock.advance(6_000);
    const added = (await variants()).slice(before);
    expect(added).toHaveLength(4);
    for (const variant of added) {
      expect(variant.levers).toMatchObject({ angle: winner?.levers.angle, tone: winner?.levers.tone, voice: winner?.levers.voice, cta: "none" });
    }
  });

  it.each([
    ["a count above 50", { count: 51 }],
    ["a count of 0", { count: 0 }],
    ["no formats", { formats: [] }],
    ["an unknown format", { formats: ["portrait"] }],
    ["an unknown mode", { mode: "all" }],
    ["an unknown lever", { levers: { colour: { mode: "vary", values: [] } } }],
    ["a value the lever lacks", { levers: { hook: { mode: "fix", values: ["rant"] } } }],
    ["fix with two values", { levers: { tone: { mode: "fix", values: ["warm", "awe"] } } }],
    ["a rotated lever on an unknown mode", { music: { mode: "auto", values: [] } }],
  ])("refuses a brief with %s", async (_case, overrides) => {
    const response = await call("POST", "/ad-studio/generate", brief(overrides));
    expect(response.status).toBe(400);
    expect((await read<{ jobs: Job[] }>("/ad-studio/jobs")).jobs).toEqual([]);
  });
});

describe("decisions and the library", () => {
  it("sets, clears and refuses decisions, and deletes a variant with its decision", async () => {
    expect((await call("POST", "/ad-studio/approvals", { variantId: "night-owl-joke-03", decision: "rejected" })).status).toBe(200);
    expect((await call("POST", "/ad-studio/approvals", { variantId: "memory-question-01", decision: null })).status).toBe(200);
    expect((await call("POST", "/ad-studio/approvals", { variantId: "night-owl-joke-03", decision: "maybe" })).status).toBe(400);
    expect((await call("POST", "/ad-studio/approvals", { variantId: "nope", decision: "approved" })).status).toBe(404);
    const approvals = (await read<{ approvals: Record<string, string> }>("/ad-studio/approvals")).approvals;
    expect(approvals["night-owl-joke-03"]).toBe("rejected");
    expect(approvals["memory-question-01"]).toBeUndefined();

    expect((await call("DELETE", "/ad-studio/variants/parent-pov-06")).status).toBe(204);
    expect((await call("DELETE", "/ad-studio/variants/parent-pov-06")).status).toBe(404);
    expect((await variants()).some((variant) => variant.id === "parent-pov-06")).toBe(false);
    expect((await read<{ approvals: Record<string, string> }>("/ad-studio/approvals")).approvals["parent-pov-06"]).toBeUndefined();
  });

  it("keeps settings", async () => {
    expect((await call("POST", "/ad-studio/settings", { key: "fb_link", value: "https://quvo.app/get" })).status).toBe(200);
    expect((await call("POST", "/ad-studio/settings", { key: " ", value: "x" })).status).toBe(400);
    const { settings } = await read<{ settings: Record<string, string> }>("/ad-studio/settings");
    expect(settings).toEqual({ ad_account_id: "act_1029384756", fb_link: "https://quvo.app/get" });
  });
});

describe("posting", () => {
  const post = (platform: string, overrides: Record<string, unknown> = {}) =>
    call("POST", "/ad-studio/publish", {
      variantId: "companion-pov-07",
      caption: "Talk, don't type.",
      platforms: [platform],
      mediaUrl: `${live.standin.base}/ad-studio/media/vertical.mp4`,
      ...overrides,
    });

  it("posts one network at a time with a stand-in address, and refuses a duplicate until it is forgotten", async () => {
    const first = await post("facebook");
    expect(first.status).toBe(200);
    const answer = (await first.json()) as { ayrshare: { id: string; postIds: { platform: string; postUrl: string }[] } };
    const [facebook] = answer.ayrshare.postIds;
    expect(facebook?.platform).toBe("facebook");
    expect((await send(live.standin, "GET", new URL(facebook?.postUrl ?? "").pathname)).status).toBe(200);
    expect((await published())["companion-pov-07"]?.platforms).toEqual(["facebook"]);

    const again = await post("facebook");
    expect(again.status).toBe(400);
    expect(await again.json()).toMatchObject({ status: "error", ayrshare: { code: 137 } });
    expect((await post("instagram")).status).toBe(200);

    expect((await call("POST", "/ad-studio/forget", { variantId: "companion-pov-07", platform: "facebook" })).status).toBe(200);
    expect((await post("facebook")).status).toBe(200);
    // The forgotten post is gone from the studio's record; the new one answers its status.
    expect((await call("GET", `/ad-studio/post-status/${answer.ayrshare.id}`)).status).toBe(404);
    const latest = (await published())["companion-pov-07"]?.postIds.find((row) => row.platform === "facebook");
    const status = await read<{ postIds: { platform: string; postUrl: string }[] }>(`/ad-studio/post-status/${latest?.ayrshareId ?? ""}`);
    expect(status.postIds).toEqual([{ platform: "facebook", id: latest?.id, ayrshareId: latest?.ayrshareId, postUrl: latest?.postUrl, status: "success" }]);
    expect((await published())["companion-pov-07"]?.platforms).toEqual(["instagram", "facebook"]);
  });

  it.each([
    ["a local file", { mediaUrl: "file:///var/render/x.mp4" }, 400],
    ["a relative address", { mediaUrl: "/ad-studio/media/vertical.mp4" }, 400],
    ["an unknown network", { platforms: ["myspace"] }, 400],
    ["a TikTok caption past 2,200 characters", { caption: "a".repeat(2_201), platforms: ["tiktok"] }, 400],
    ["an unknown variant", { variantId: "gone" }, 404],
  ])("refuses %s", async (_case, overrides, status) => {
    expect((await post("tiktok", overrides)).status).toBe(status);
    expect((await published())["companion-pov-07"]).toBeUndefined();
  });

  it("deletes a Facebook post but not an Instagram one", async () => {
    const posts = (await published())["memory-question-01"]?.postIds ?? [];
    const byPlatform = (platform: string) => posts.find((row) => row.platform === platform)?.ayrshareId ?? "";
    expect((await call("POST", "/ad-studio/unpublish", { ayrshareId: byPlatform("facebook") })).status).toBe(200);
    const refused = await call("POST", "/ad-studio/unpublish", { ayrshareId: byPlatform("instagram") });
    expect(refused.status).toBe(400);
    expect((await call("POST", "/ad-studio/unpublish", { ayrshareId: "ayr-none" })).status).toBe(404);
    expect((await published())["memory-question-01"]?.platforms).toEqual(["tiktok", "instagram"]);
  });
});

describe("boosts", () => {
  const fbPostId = "104839201938475_829304857162534";
  const boost = (overrides: Record<string, unknown> = {}) =>
    call("POST", "/ad-studio/ads/boost", {
      variantId: "memory-question-01",
      fbPostId,
      accountId: "act_1029384756",
      adName: "What did I promise Mum?",
      budget: 7,
      goal: "awareness_views",
      countries: ["US", "JM"],
      gender: "female",
      minAge: 25,
      maxAge: 45,
      interests: ["6003139266461"],
      status: "paused",
      ...overrides,
    });

  it("creates a paused ad from the Facebook post and activates it", async () => {
    const created = await boost();
    expect(created.status).toBe(200);
    const { ayrshare } = (await created.json()) as { ayrshare: { adId: string } };
    const listed = async () => (await read<{ boosts: { adId: string; status: string; dailyBudget: number }[] }>("/ad-studio/ads/boosts")).boosts;
    expect((await listed()).find((row) => row.adId === ayrshare.adId)).toMatchObject({ status: "PAUSED", dailyBudget: 7 });
    expect((await call("POST", "/ad-studio/ads/update", { adId: ayrshare.adId, status: "active" })).status).toBe(200);
    expect((await listed()).find((row) => row.adId === ayrshare.adId)?.status).toBe("ACTIVE");
    expect((await call("POST", "/ad-studio/ads/update", { adId: "ad-none", status: "active" })).status).toBe(404);
  });

  it.each([
    ["an unknown account", { accountId: "act_1" }],
    ["another variant's post", { variantId: "founder-statement-04" }],
    ["a budget below $1", { budget: 0.5 }],
    ["no countries", { countries: [] }],
    ["ages the wrong way round", { minAge: 40, maxAge: 30 }],
    ["an age under 13", { minAge: 12 }],
    ["an unknown goal", { goal: "installs" }],
  ])("refuses %s with the service's message", async (_case, overrides) => {
    const refused = await boost(overrides);
    expect(refused.status).toBe(400);
    const body = (await refused.json()) as { ayrshare: { message: string } };
    expect(body.ayrshare.message).not.toBe("");
  });

  it("lists the account and finds interests from two characters", async () => {
    const { adAccounts } = await read<{ adAccounts: { accountId: string; fundingSource: { displayName: string } }[] }>("/ad-studio/ads/accounts");
    expect(adAccounts[0]?.accountId).toBe("act_1029384756");
    const found = await read<{ interests: { name: string; audienceSizeUpperBound: number }[] }>("/ad-studio/ads/interests?search=PRODUCT&limit=10");
    expect(found.interests.map((row) => row.name)).toEqual(["Productivity software", "Productivity"]);
    expect((await read<{ interests: unknown[] }>("/ad-studio/ads/interests?search=p&limit=10")).interests).toEqual([]);
  });
});

describe("the paid summary", () => {
  it("says Meta is not configured without figures, and refuses an unknown preset", async () => {
    expect(await read("/ad-studio/meta/summary?datePreset=last_30d")).toEqual({
      configured: false,
      message: "META_ADS_ACCESS_TOKEN is not set on the server.",
    });
    expect((await call("GET", "/ad-studio/meta/summary?datePreset=yesterday")).status).toBe(400);
  });

  const folder = mkdtempSync(path.join(tmpdir(), "meta-figures-"));
  afterAll(() => rmSync(folder, { recursive: true, force: true }));
  const figures = {
    totals: { installs: 42, spend: 96.5, cpi: 2.3, ctr: 1.84, impressions: 18_020, clicks: 331 },
    byCountry: [{ key: "JM", installs: 30, spend: 60, cpi: 2, ctr: 2.1 }],
    byOs: [{ key: "android", installs: 42, spend: 96.5, cpi: 2.3, ctr: 1.84 }],
    byCreative: [{ key: "What did I promise Mum?", installs: 0, spend: 4, cpi: null, ctr: 0.9 }],
  };

  it("answers the figures it was given", async () => {
    const file = path.join(folder, "figures.json");
    writeFileSync(file, JSON.stringify(figures));
    const { metaFigures } = parseOptions(["0", "--meta-figures", file], {});
    const standin = await startTestStandin({ staff: [kStaffPhone], metaFigures });
    try {
      const staff = await signIn(standin, kStaffPhone);
      const response = await send(standin, "GET", "/ad-studio/meta/summary?datePreset=maximum&refresh=true", undefined, staff.access_token);
      expect(await response.json()).toMatchObject({ configured: true, datePreset: "maximum", ...figures });
    } finally {
      await standin.close();
    }
  });

  it.each([
    ["a missing file", null],
    ["a file without a summary", { totals: {} }],
    ["a preset without tables", { last_7d: { totals: {} } }],
  ])("refuses %s at start", (_case, content) => {
    const file = path.join(folder, `bad-${String(Math.random()).slice(2)}.json`);
    if (content !== null) writeFileSync(file, JSON.stringify(content));
    expect(() => parseOptions(["0", "--meta-figures", file], {})).toThrow(UsageError);
  });
});
