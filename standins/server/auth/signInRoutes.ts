// Sign-in by phone code and by magic link, token refresh, device registration and the user's own record.
import type { RequestContext } from "../http/context";
import { jsonObject, nonBlankField, optionalString, stringField } from "../http/fields";
import { badRequest, HttpError, unauthorized } from "../http/httpError";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import type { User } from "./state";
import { linkFor, normalizeEmail } from "./magicLinks";
import { normalizePhone } from "./phoneCodes";
import { forUser, optionalUser } from "./session";
import { createUser, hasName, userByEmail, userByPhone, userRecord } from "./users";

// The texts are the ones the sign-in page recognises ("incorrect code", "no active code", ...).
export const kCodeRefusals = {
  "no-code": new HttpError(400, "No active code for this number. Request a new one."),
  incorrect: new HttpError(400, "Incorrect code"),
  "too-many": new HttpError(429, "Too many attempts. Request a new code."),
} as const;

export function phoneOf(body: Record<string, unknown>): string {
  const phone = normalizePhone(stringField(body, "phone"));
  if (phone === null) throw badRequest("Invalid phone number");
  return phone;
}

function startPhone(services: Services, ctx: RequestContext) {
  const phone = phoneOf(jsonObject(ctx));
  const code = services.phoneCodes.issue(phone);
  services.log(`[standin] sign-in code for ${phone}: ${code}`);
  return json({ ok: true });
}

// Signed in, the verified number joins the current account (the add-phone step after a link sign-in).
function accountForPhone(services: Services, phone: string, current: User | null): User {
  const owner = userByPhone(services, phone);
  if (!current) return owner ?? createUser(services, { phone });
  if (owner && owner.id !== current.id) {
    throw new HttpError(409, "This phone number belongs to another account");
  }
  current.phone = phone;
  return current;
}

function verifyPhone(services: Services, ctx: RequestContext) {
  const current = optionalUser(services, ctx);
  const body = jsonObject(ctx);
  const phone = phoneOf(body);
  const check = services.phoneCodes.check(phone, stringField(body, "code").trim());
  if (check !== "ok") throw kCodeRefusals[check];

  const user = accountForPhone(services, phone, current);
  const region = optionalString(body, "user_region");
  if (region && /^[A-Z]{2}$/.test(region)) user.region = region;
  user.consentAt = optionalString(body, "consent_at") ?? user.consentAt;
  user.referralCode ??= optionalString(body, "referral_code") ?? null;
  return json({ ...services.tokens.issue(user.id), has_phone: true, has_name: hasName(user) });
}

function startMagicLink(services: Services, ctx: RequestContext) {
  const email = normalizeEmail(stringField(jsonObject(ctx), "email"));
  if (email === null) throw badRequest("Invalid email address");
  const token = services.magicLinks.issue(email);
  services.log(`[standin] sign-in link for ${email}: ${linkFor(services.options.linkBase, token)}`);
  return json({ ok: true });
}

function verifyMagicLink(services: Services, ctx: RequestContext) {
  const token = ctx.query.get("token");
  if (!token) throw badRequest("Missing token");
  const email = services.magicLinks.redeem(token);
  if (email === null) throw unauthorized("Sign-in link invalid or expired.");
  const user = userByEmail(services, email) ?? createUser(services, { email });
  return json({ ...services.tokens.issue(user.id), has_phone: user.phone !== null, has_name: hasName(user) });
}

function refresh(services: Services, ctx: RequestContext) {
  const pair = services.tokens.rotate(stringField(jsonObject(ctx), "refresh_token"));
  if (!pair) throw unauthorized("Refresh token invalid or already used");
  return json(pair);
}

function registerDevice(ctx: RequestContext, user: User, services: Services) {
  const body = jsonObject(ctx);
  const fingerprint = nonBlankField(body, "fingerprint");
  const name = optionalString(body, "name") ?? "";
  const devices = services.state.devices;
  const known = devices.find((d) => d.userId === user.id && d.fingerprint === fingerprint);
  if (known) {
    known.name = name;
    known.lastSeenAt = isoNow(services);
  } else {
    devices.push({ userId: user.id, fingerprint, name, lastSeenAt: isoNow(services) });
  }
  return json({ ok: true });
}

// The sign-in page sends the two parts; the profile page sends one whole name, split at its first blank.
function setName(ctx: RequestContext, user: User) {
  const body = jsonObject(ctx);
  if (body.first_name === undefined && body.name !== undefined) {
    const [first = "", ...rest] = nonBlankField(body, "name").split(/\s+/);
    user.firstName = first;
    user.lastName = rest.join(" ");
    return json({ ok: true });
  }
  user.firstName = nonBlankField(body, "first_name");
  user.lastName = (optionalString(body, "last_name") ?? "").trim();
  return json({ ok: true });
}

export function signInRoutes(services: Services): Route[] {
  return [
    { method: "POST", path: "/auth/phone/start", handle: (ctx) => startPhone(services, ctx) },
    { method: "POST", path: "/auth/phone/verify", handle: (ctx) => verifyPhone(services, ctx) },
    { method: "POST", path: "/auth/magic-link", handle: (ctx) => startMagicLink(services, ctx) },
    { method: "GET", path: "/auth/magic-link/verify", handle: (ctx) => verifyMagicLink(services, ctx) },
    { method: "POST", path: "/auth/refresh", handle: (ctx) => refresh(services, ctx) },
    { method: "POST", path: "/auth/device", handle: forUser(services, registerDevice) },
    { method: "PATCH", path: "/auth/name", handle: forUser(services, setName) },
    { method: "GET", path: "/user/me", handle: forUser(services, (_ctx, user) => json(userRecord(user))) },
  ];
}
