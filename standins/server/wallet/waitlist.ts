// The waiting list of people in countries where the cash wallet is not offered yet; one entry per e-mail.
import { normalizeEmail } from "../auth/magicLinks";
import { forAnyone } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, nonBlankField, stringField } from "../http/fields";
import { badRequest } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import type { User } from "../auth/state";

function join(ctx: RequestContext, user: User | null, services: Services): Reply {
  const body = jsonObject(ctx);
  const email = normalizeEmail(stringField(body, "email"));
  if (email === null) throw badRequest('"email" must be an e-mail address');
  const region = nonBlankField(body, "region").slice(0, 100);
  const list = services.state.walletWaitlist;
  const known = list.find((entry) => entry.email === email);
  if (known) known.region = region;
  else list.push({ userId: user?.id ?? null, email, region, joinedAt: isoNow(services) });
  return json({ ok: true, email, region }, known ? 200 : 201);
}

export function waitlistRoutes(services: Services): Route[] {
  return [{ method: "POST", path: "/wallet/waitlist", handle: forAnyone(services, join) }];
}
