// The daily brief area: today's brief of the signed-in user, absent until one is generated.
import { forUser } from "../auth/session";
import { notFound } from "../http/httpError";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import type { User } from "../auth/state";
import { composeBrief } from "./composeBrief";

function todayUtc(services: Services): string {
  return new Date(services.clock.now()).toISOString().slice(0, 10);
}

function generate(services: Services, user: User) {
  const brief = composeBrief(services.state, user, services.clock.now());
  // One brief per user and day: a new one replaces the day's earlier one.
  services.state.briefs = services.state.briefs.filter((b) => !(b.userId === user.id && b.date === brief.date));
  services.state.briefs.push({ userId: user.id, date: brief.date, brief });
  return json({ brief });
}

export function briefRoutes(services: Services): Route[] {
  return [
    {
      method: "GET",
      path: "/brief/today",
      handle: forUser(services, (_ctx, user) => {
        const today = todayUtc(services);
        const stored = services.state.briefs.find((b) => b.userId === user.id && b.date === today);
        if (!stored) throw notFound("No brief for today yet");
        return json(stored.brief);
      }),
    },
    { method: "POST", path: "/brief/generate", handle: forUser(services, (_ctx, user) => generate(services, user)) },
  ];
}
