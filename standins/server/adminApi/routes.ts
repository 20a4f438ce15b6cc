// The staff dashboards' API under "/admin/": read-only figures and lists, for staff only.
import { json } from "../http/replies";
import type { Route } from "../http/router";
import type { Services } from "../services";
import { forStaff } from "../staff/forStaff";
import { eventRows, sessionRows, userRows } from "./activityRows";
import { experimentRows } from "./experiments";
import { shapeCatalog } from "./shapeCatalog";
import { usageStats } from "./usageStats";

export function adminApiRoutes(services: Services): Route[] {
  const staffGet = (path: string, answer: () => unknown): Route => ({
    method: "GET",
    path,
    handle: forStaff(services, () => json(answer())),
  });
  return [
    staffGet("/admin/stats", () => usageStats(services)),
    staffGet("/admin/users", () => userRows(services)),
    staffGet("/admin/sessions", () => sessionRows(services)),
    staffGet("/admin/events", () => eventRows(services)),
    staffGet("/admin/shapes/catalog", () => shapeCatalog()),
    staffGet("/admin/ab", () => experimentRows()),
  ];
}
