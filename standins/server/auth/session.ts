// Who is asking: the bearer token of a request resolved to a user, or a 401 that says why not.
import { bearerToken, type RequestContext } from "../http/context";
import { unauthorized } from "../http/httpError";
import type { Reply } from "../http/replies";
import type { Handler } from "../http/router";
import type { Services } from "../services";
import type { User } from "./state";
import { userById } from "./users";

function userOfToken(services: Services, token: string): User {
  const check = services.tokens.checkAccess(token);
  if (!check.ok) throw unauthorized(check.reason === "expired" ? "Token expired" : "Invalid token");
  const user = userById(services, check.userId);
  if (!user) throw unauthorized("Invalid token");
  return user;
}

export function requireUser(services: Services, ctx: RequestContext): User {
  const token = bearerToken(ctx);
  if (token === null) throw unauthorized("Sign-in required");
  return userOfToken(services, token);
}

// Paths that also serve signed-out pages; a token that is sent must still be good.
export function optionalUser(services: Services, ctx: RequestContext): User | null {
  const token = bearerToken(ctx);
  return token === null ? null : userOfToken(services, token);
}

type UserHandler = (ctx: RequestContext, user: User, services: Services) => Reply | Promise<Reply>;
type AnyoneHandler = (
  ctx: RequestContext,
  user: User | null,
  services: Services,
) => Reply | Promise<Reply>;

// Route handlers for paths that need a signed-in user, and for paths that serve anyone.
export function forUser(services: Services, handle: UserHandler): Handler {
  return (ctx) => handle(ctx, requireUser(services, ctx), services);
}

export function forAnyone(services: Services, handle: AnyoneHandler): Handler {
  return (ctx) => handle(ctx, optionalUser(services, ctx), services);
}
