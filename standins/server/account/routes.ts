// The signed-in account: notification preferences, registered devices, passkeys, linking a phone
// number and an e-mail address, the referral link, the data export and deleting the account.
import { fnv1a } from "../hash";
import type { RequestContext } from "../http/context";
import { jsonObject, nonBlankField, stringField, type JsonObject } from "../http/fields";
import { badRequest, HttpError, notFound } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { kCodeRefusals, phoneOf } from "../auth/signInRoutes";
import { normalizeEmail } from "../auth/magicLinks";
import { forUser } from "../auth/session";
import { userByEmail, userByPhone, userRecord } from "../auth/users";
import { isoNow, type Services } from "../services";
import type { NotificationPrefs } from "./state";
import type { User } from "../auth/state";
import { deleteAccount, exportAccount } from "./accountData";

const kDefaultPrefs: NotificationPrefs = { sms_enabled: false, email_enabled: true };
const kPrefKeys = ["sms_enabled", "email_enabled"] as const;
const kReferralBase = "https://quvo.app/r/";

function prefsOf(services: Services, user: User): NotificationPrefs {
  return { ...kDefaultPrefs, ...services.state.notificationPrefs[user.id] };
}

// Either switch may come alone; each that comes must be a boolean, and at least one must come.
function updatePrefs(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const given = kPrefKeys.filter((key) => body[key] !== undefined);
  if (given.length === 0) throw badRequest('Send "sms_enabled" or "email_enabled"');
  const next = prefsOf(services, user);
  for (const key of given) {
    const value = body[key];
    if (typeof value !== "boolean") throw badRequest(`"${key}" must be a boolean`);
    next[key] = value;
  }
  services.state.notificationPrefs[user.id] = next;
  return json(next);
}

function listDevices(user: User, services: Services): Reply {
  const devices = services.state.devices
    .filter((device) => device.userId === user.id)
    .sort((a, b) => b.lastSeenAt.localeCompare(a.lastSeenAt))
    .map((device) => ({ fingerprint: device.fingerprint, name: device.name, last_seen: device.lastSeenAt }));
  return json({ devices });
}

function removeDevice(ctx: RequestContext, user: User, services: Services): Reply {
  const fingerprint = ctx.params.fingerprint ?? "";
  const devices = services.state.devices;
  const index = devices.findIndex((device) => device.userId === user.id && device.fingerprint === fingerprint);
  if (index < 0) throw notFound("No such device");
  devices.splice(index, 1);
  return json({ ok: true });
}

function listPasskeys(user: User, services: Services): Reply {
  const passkeys = services.state.passkeys
    .filter((passkey) => passkey.userId === user.id)
    .map((passkey) => ({ credential_id: passkey.credentialId, name: null, created_at: passkey.createdAt }));
  return json({ passkeys });
}

function removePasskey(ctx: RequestContext, user: User, services: Services): Reply {
  const credentialId = nonBlankField(jsonObject(ctx), "credential_id");
  const passkeys = services.state.passkeys;
  const index = passkeys.findIndex((passkey) => passkey.userId === user.id && passkey.credentialId === credentialId);
  if (index < 0) throw notFound("No such passkey");
  passkeys.splice(index, 1);
  return json({ ok: true });
}

function linkPhone(ctx: RequestContext, user: User, services: Services): Reply {
  const body: JsonObject = jsonObject(ctx);
  const phone = phoneOf(body);
  const check = services.phoneCodes.check(phone, stringField(body, "code").trim());
  if (check !== "ok") throw kCodeRefusals[check];
  const owner = userByPhone(services, phone);
  if (owner && owner.id !== user.id) throw new HttpError(409, "This phone number belongs to another account");
  user.phone = phone;
  return json({ phone_number: phone });
}

function updateEmail(ctx: RequestContext, user: User, services: Services): Reply {
  const email = normalizeEmail(stringField(jsonObject(ctx), "email"));
  if (email === null) throw badRequest("Invalid email address");
  const owner = userByEmail(services, email);
  if (owner && owner.id !== user.id) throw new HttpError(409, "This email address belongs to another account");
  user.email = email;
  return json({ email });
}

// The same account always gets the same link; the code shows nothing of the account's id.
function referral(user: User): Reply {
  const code = fnv1a(`referral:${user.id}`).toString(36).toUpperCase().padStart(7, "0");
  return json({ url: `${kReferralBase}${code}` });
}

export function accountRoutes(services: Services): Route[] {
  return [
    { method: "GET", path: "/user/prefs", handle: forUser(services, (_ctx, user) => json(prefsOf(services, user))) },
    { method: "PATCH", path: "/user/prefs", handle: forUser(services, updatePrefs) },
    { method: "GET", path: "/auth/devices", handle: forUser(services, (_ctx, user) => listDevices(user, services)) },
    { method: "DELETE", path: "/auth/devices/:fingerprint", handle: forUser(services, removeDevice) },
    { method: "GET", path: "/auth/passkey/list", handle: forUser(services, (_ctx, user) => listPasskeys(user, services)) },
    { method: "DELETE", path: "/auth/passkey/delete", handle: forUser(services, removePasskey) },
    { method: "POST", path: "/auth/phone/link", handle: forUser(services, linkPhone) },
    { method: "POST", path: "/auth/update-email", handle: forUser(services, updateEmail) },
    { method: "GET", path: "/referral", handle: forUser(services, (_ctx, user) => referral(user)) },
    {
      method: "GET",
      path: "/user/export",
      handle: forUser(services, (_ctx, user) => json(exportAccount(services, user, userRecord(user), prefsOf(services, user)))),
    },
    {
      method: "POST",
      path: "/user/delete",
      handle: forUser(services, (_ctx, user) => {
        deleteAccount(services, user);
        services.log(`[standin] account ${user.id} deleted at ${isoNow(services)}`);
        return json({ ok: true });
      }),
    },
  ];
}
