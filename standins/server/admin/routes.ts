// The stand-in's own surface for tests (mounted under "/__standin"): issued codes and links, and received requests.
import { normalizeEmail, linkFor } from "../auth/magicLinks";
import { normalizePhone } from "../auth/phoneCodes";
import type { RequestContext } from "../http/context";
import { badRequest, notFound } from "../http/httpError";
import { json, noContent, type Reply } from "../http/replies";
import type { RequestLog } from "../http/requestLog";
import type { Route } from "../http/router";
import type { Services } from "../services";

function lastCode(services: Services, ctx: RequestContext): Reply {
  const phone = normalizePhone(ctx.query.get("phone") ?? "");
  if (phone === null) throw badRequest('"phone" must be a full phone number');
  const code = services.phoneCodes.lastCode(phone);
  if (code === undefined) throw notFound(`No code was sent to ${phone}`);
  return json({ phone, code });
}

function lastLink(services: Services, ctx: RequestContext): Reply {
  const email = normalizeEmail(ctx.query.get("email") ?? "");
  if (email === null) throw badRequest('"email" must be an e-mail address');
  const token = services.magicLinks.lastToken(email);
  if (token === undefined) throw notFound(`No link was sent to ${email}`);
  return json({ email, token, link: linkFor(services.options.linkBase, token) });
}

export function adminRoutes(services: Services, log: RequestLog): Route[] {
  return [
    { method: "GET", path: "/last-code", handle: (ctx) => lastCode(services, ctx) },
    { method: "GET", path: "/last-link", handle: (ctx) => lastLink(services, ctx) },
    { method: "GET", path: "/requests", handle: () => json({ requests: log.list() }) },
    {
      method: "DELETE",
      path: "/requests",
      handle: () => {
        log.clear();
        return noContent();
      },
    },
  ];
}
