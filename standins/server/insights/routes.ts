// The insights area: the signed-in user's analyses, recent activity and this month's counts.
import { forUser } from "../auth/session";
import { badRequest } from "../http/httpError";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { monthStats, recentEvents } from "./activity";
import { insightsAt, recommendations, skillGaps } from "./analyses";

const kDefaultLimit = 20;
const kMaxLimit = 100;

function limitOf(query: URLSearchParams): number {
  const text = query.get("limit");
  if (text === null) return kDefaultLimit;
  const limit = Number(text);
  if (!Number.isInteger(limit) || limit < 1) throw badRequest('"limit" must be a whole number from 1');
  return Math.min(limit, kMaxLimit);
}

export function insightsRoutes(services: Services): Route[] {
  return [
    {
      method: "GET",
      path: "/insights",
      handle: forUser(services, () => json({ insights: insightsAt(services.clock.now()) })),
    },
    { method: "GET", path: "/recommendations", handle: forUser(services, () => json({ recommendations })) },
    { method: "GET", path: "/skill-gaps", handle: forUser(services, () => json({ skillGaps })) },
    {
      method: "GET",
      path: "/events",
      handle: forUser(services, (ctx, user) => json({ events: recentEvents(services.state, user, limitOf(ctx.query)) })),
    },
    {
      method: "GET",
      path: "/events/stats",
      handle: forUser(services, (_ctx, user) => json(monthStats(services.state, user, services.clock.now()))),
    },
  ];
}
