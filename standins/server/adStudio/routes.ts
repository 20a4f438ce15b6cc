// The ad studio's API under "/ad-studio/", staff only: the library, decisions, posting, rankings,
// boosts and the paid summary; the clips and post pages are public like the bucket and networks.
import type { RequestContext } from "../http/context";
import { badRequest, notFound } from "../http/httpError";
import { jsonObject, nonBlankField, stringField } from "../http/fields";
import { json, noContent, type Reply } from "../http/replies";
import type { Method, Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { forStaff } from "../staff/forStaff";
import { takeId } from "../store/state";
import type { AdStudioState } from "./state";
import { parseBrief } from "./adBrief";
import { boostView, createBoost, kAdAccounts, searchInterests, updateBoost } from "./boosts";
import { absolute, isPlatform, originOf, publicMediaRoutes } from "./media";
import { metaSummary } from "./metaSummary";
import { leverLifts, performanceOf } from "./postFigures";
import { forget, parsePostRequest, postIdView, publish, publishedMap, unpublish } from "./posting";
import { jobView, startRender } from "./renderJobs";
import { planVariants } from "./renderPlan";
import { studioOf } from "./studio";

type StudioHandler = (ctx: RequestContext, studio: AdStudioState, services: Services) => Reply;

const ok = () => json({ ok: true });

function variantView(origin: string, variant: AdStudioState["variants"][number]) {
  const mp4 = Object.fromEntries(Object.entries(variant.mp4).map(([format, address]) => [format, absolute(origin, address)]));
  return { ...variant, mp4 };
}

function leaderboard(ctx: RequestContext, studio: AdStudioState, services: Services) {
  const now = services.clock.now();
  if (ctx.query.get("refresh") === "true") studio.rankingsFetchedAt = isoNow(services);
  const origin = originOf(ctx);
  const rows = performanceOf(studio, now).map((row) => {
    const variant = studio.variants.find((candidate) => candidate.id === row.variantId);
    return {
      variantId: row.variantId,
      title: variant?.title ?? "",
      script: variant?.script ?? "",
      hookType: variant?.hookType ?? "",
      mp4: variant === undefined ? {} : variantView(origin, variant).mp4,
      score: row.score,
      views: row.views,
      reach: row.reach,
      engagementRate: row.engagementRate,
      spend: row.paid.spend,
      perPlatform: row.perPlatform,
      fetchedAt: studio.rankingsFetchedAt,
    };
  });
  return { variants: rows.sort((a, b) => b.score - a.score) };
}

function generate(ctx: RequestContext, studio: AdStudioState, services: Services): Reply {
  const brief = parseBrief(jsonObject(ctx));
  const now = services.clock.now();
  const best = brief.biasToWinners ? performanceOf(studio, now).sort((a, b) => b.score - a.score)[0] : undefined;
  const winnerLevers = studio.variants.find((variant) => variant.id === best?.variantId)?.levers ?? null;
  const jobId = takeId(services.state, "render");
  const job = startRender(studio, jobId, brief, planVariants(brief, jobId, winnerLevers), new Date(now).toISOString());
  return json({ message: `Queued ${job.total} variants on the render runner.`, jobId: job.id }, 202);
}

export function adStudioRoutes(services: Services): Route[] {
  const route = (method: Method, path: string, handle: StudioHandler): Route => ({
    method,
    path,
    handle: forStaff(services, (ctx) => handle(ctx, studioOf(services), services)),
  });
  return [
    ...publicMediaRoutes(),
    route("GET", "/ad-studio/variants", (ctx, studio) => {
      const origin = originOf(ctx);
      return json({ variants: studio.variants.map((variant) => variantView(origin, variant)) });
    }),
    route("DELETE", "/ad-studio/variants/:id", (ctx, studio) => {
      const id = ctx.params.id ?? "";
      if (!studio.variants.some((variant) => variant.id === id)) throw notFound("No such variant");
      studio.variants = studio.variants.filter((variant) => variant.id !== id);
      delete studio.approvals[id];
      return noContent();
    }),
    route("GET", "/ad-studio/approvals", (_ctx, studio) => json({ approvals: studio.approvals })),
    route("POST", "/ad-studio/approvals", (ctx, studio) => {
      const body = jsonObject(ctx);
      const variantId = nonBlankField(body, "variantId");
      const decision = body.decision ?? null;
      if (decision !== null && decision !== "approved" && decision !== "rejected") {
        throw badRequest(`"decision" must be "approved", "rejected" or null`);
      }
      if (!studio.variants.some((variant) => variant.id === variantId)) throw notFound("No such variant");
      if (decision === null) delete studio.approvals[variantId];
      else studio.approvals[variantId] = decision;
      return ok();
    }),
    route("GET", "/ad-studio/publishes", (ctx, studio) => json({ published: publishedMap(studio, originOf(ctx)) })),
    route("POST", "/ad-studio/publish", (ctx, studio, live) => {
      const ayrshareId = takeId(live.state, "ayr");
      const posts = publish(studio, parsePostRequest(jsonObject(ctx)), ayrshareId, isoNow(live));
      const postIds = posts.map((post) => postIdView(originOf(ctx), post));
      return json({ status: "success", ayrshare: { status: "success", id: ayrshareId, postIds } });
    }),
    route("POST", "/ad-studio/forget", (ctx, studio) => {
      const body = jsonObject(ctx);
      const platform = body.platform;
      if (!isPlatform(platform)) throw badRequest(`"platform" must be tiktok, instagram or facebook`);
      forget(studio, nonBlankField(body, "variantId"), platform);
      return ok();
    }),
    route("POST", "/ad-studio/unpublish", (ctx, studio) => {
      unpublish(studio, nonBlankField(jsonObject(ctx), "ayrshareId"));
      return json({ status: "success" });
    }),
    route("GET", "/ad-studio/post-status/:id", (ctx, studio) => {
      const id = ctx.params.id ?? "";
      const posts = studio.posts.filter((post) => post.ayrshareId === id);
      if (posts.length === 0) throw notFound("No such post");
      return json({ id, status: "success", postIds: posts.map((post) => postIdView(originOf(ctx), post)) });
    }),
    route("GET", "/ad-studio/settings", (_ctx, studio) => json({ settings: studio.settings })),
    route("POST", "/ad-studio/settings", (ctx, studio) => {
      const body = jsonObject(ctx);
      studio.settings[nonBlankField(body, "key")] = stringField(body, "value");
      return ok();
    }),
    route("POST", "/ad-studio/generate", generate),
    route("GET", "/ad-studio/jobs", (_ctx, studio) => json({ jobs: studio.jobs.map(jobView) })),
    route("GET", "/ad-studio/stats", (_ctx, studio, live) => {
      const rows = performanceOf(studio, live.clock.now());
      const stats = Object.fromEntries(rows.map((row) => [row.variantId, { organic: { perPlatform: row.perPlatform }, paid: row.paid }]));
      return json({ stats });
    }),
    route("GET", "/ad-studio/leaderboard", (ctx, studio, live) => json(leaderboard(ctx, studio, live))),
    route("GET", "/ad-studio/lever-stats", (_ctx, studio, live) => json(leverLifts(studio, live.clock.now()))),
    route("GET", "/ad-studio/ads/accounts", () => json({ adAccounts: kAdAccounts })),
    route("GET", "/ad-studio/ads/interests", (ctx) => {
      const limit = Math.min(Math.max(Number(ctx.query.get("limit") ?? "10") || 10, 1), 50);
      return json({ interests: searchInterests(ctx.query.get("search") ?? "", limit) });
    }),
    route("GET", "/ad-studio/ads/boosts", (_ctx, studio) => json({ boosts: studio.boosts.map(boostView) })),
    route("POST", "/ad-studio/ads/boost", (ctx, studio, live) => {
      const boost = createBoost(studio, jsonObject(ctx), takeId(live.state, "ad-meta"), isoNow(live));
      return json({ status: "success", ayrshare: { status: "success", adId: boost.adId, adName: boost.adName } });
    }),
    route("POST", "/ad-studio/ads/update", (ctx, studio) => {
      updateBoost(studio, jsonObject(ctx));
      return json({ status: "success" });
    }),
    route("GET", "/ad-studio/meta/summary", (ctx, _studio, live) =>
      json(metaSummary(live.options.metaFigures, ctx.query.get("datePreset") ?? "last_7d", isoNow(live))),
    ),
  ];
}
