// The health area: the signed-in user's clinical records.
import { forUser } from "../auth/session";
import { json } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { clinicalRecords } from "./clinicalRecords";

export function healthRoutes(services: Services): Route[] {
  return [{ method: "GET", path: "/health/clinical", handle: forUser(services, () => json({ records: clinicalRecords })) }];
}
