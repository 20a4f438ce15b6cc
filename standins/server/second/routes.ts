// The second backend (mounted under "/second"): its user record and permit applications.
import { forAnyone, forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, objectField, stringField } from "../http/fields";
import { badRequest } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { PermitApplication } from "./state";
import type { User } from "../auth/state";
import { completenessScore, kIssuedPermits, kPermitTypes } from "./permits";

function applicationRecord(application: PermitApplication): Record<string, unknown> {
  return {
    id: application.id,
    permit_number: null,
    status: "submitted",
    ai_completeness_score: application.completenessScore,
    submitted_at: application.submittedAt,
    issued_at: null,
    permit_type_id: application.permitTypeId,
    permit_type_name: application.permitTypeName,
  };
}

function apply(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const typeId = stringField(body, "permit_type_id");
  const type = kPermitTypes.find((candidate) => candidate.id === typeId);
  if (!type) throw badRequest(`Unknown permit type "${typeId}"`);
  const form = objectField(body, "form_data");
  const formData = Object.fromEntries(Object.keys(form).map((field) => [field, stringField(form, field)]));
  const application: PermitApplication = {
    id: takeId(services.state, "permit-app"),
    userId: user.id,
    permitTypeId: type.id,
    permitTypeName: type.name,
    formData,
    completenessScore: completenessScore(type, formData),
    submittedAt: isoNow(services),
  };
  services.state.permitApplications.push(application);
  return json({ application: applicationRecord(application) }, 201);
}

function applications(_ctx: RequestContext, user: User, services: Services): Reply {
  const own = services.state.permitApplications.filter((application) => application.userId === user.id);
  return json({ data: own.reverse().map(applicationRecord) });
}

function verifyPermit(ctx: RequestContext): Reply {
  const number = (ctx.params.number ?? "").trim().toUpperCase();
  const issued = kIssuedPermits.find((permit) => permit.number === number);
  if (!issued) return json({ valid: false, revoked: false, permit_number: number, issued_at: null, expires_at: null });
  return json({
    valid: !issued.revoked,
    revoked: issued.revoked,
    permit_number: issued.number,
    issued_at: issued.issuedAt,
    expires_at: issued.expiresAt,
  });
}

function userMe(_ctx: RequestContext, user: User): Reply {
  return json({
    id: user.id,
    phone_number: user.phone,
    email: user.email,
    first_name: user.firstName || null,
    last_name: user.lastName || null,
  });
}

export function secondBackendRoutes(services: Services): Route[] {
  return [
    { method: "GET", path: "/users/me", handle: forUser(services, userMe) },
    { method: "POST", path: "/permits", handle: forUser(services, apply) },
    { method: "GET", path: "/permits/applications", handle: forUser(services, applications) },
    { method: "GET", path: "/permits/verify/:number", handle: forAnyone(services, verifyPermit) },
  ];
}
