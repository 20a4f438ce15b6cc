// The civic area: the network's guess of where a visitor is, and the civic reports users file, kept per
// country for the country dashboard and its statistics.
import { forAnyone, forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { jsonObject, nonBlankField, optionalString, stringField } from "../http/fields";
import { badRequest } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { CivicReport } from "./state";
import type { User } from "../auth/state";
import { countryStats } from "./countryStats";

// The categories the civic server files reports under.
const kCategoryIds = new Set([
  "infrastructure", "transportation", "public_safety", "health", "environment", "education", "housing",
  "utilities", "recreation", "social_services", "animal_control", "noise_nuisance", "government", "veterans",
  "mental_health", "labor", "homelessness", "civil_rights", "disaster", "aging",
]);

// Two-letter ISO codes, or the three-letter codes the civic server files its nine countries under.
const kCountryCode = /^[A-Z]{2,3}$/;

// The stand-in has no address database: every visitor seems to come from the country it is set to, and
// from San Francisco when that is the United States.
function networkLocation(_ctx: RequestContext, _user: User | null, services: Services): Reply {
  const country = services.options.geoCountry;
  if (country.toUpperCase() !== "US") return json({ country, source: "local stand-in" });
  return json({ country, state: "California", city: "San Francisco", source: "local stand-in" });
}

function optionalText(body: Record<string, unknown>, key: string): string | null {
  const value = optionalString(body, key)?.trim() ?? "";
  return value === "" ? null : value;
}

function fileReport(ctx: RequestContext, user: User, services: Services): Reply {
  const body = jsonObject(ctx);
  const country = stringField(body, "country").trim();
  if (!kCountryCode.test(country)) throw badRequest(`"country" must be a country code, not "${country}"`);
  const category = stringField(body, "category");
  if (!kCategoryIds.has(category)) throw badRequest(`Unknown category "${category}"`);
  const report: CivicReport = {
    id: takeId(services.state, "civic"),
    userId: user.id,
    country,
    state: optionalText(body, "state"),
    city: optionalText(body, "city"),
    category,
    subcategory: optionalText(body, "subcategory"),
    title: nonBlankField(body, "title"),
    description: nonBlankField(body, "description"),
    status: "submitted",
    submittedAt: isoNow(services),
  };
  services.state.civicReports.push(report);
  return json({ id: report.id, status: report.status }, 201);
}

// The count of reports per category in one country, the figures the country dashboard shows.
function countryFigures(ctx: RequestContext, _user: User | null, services: Services): Reply {
  const country = (ctx.query.get("country") ?? "").trim().toUpperCase();
  if (!kCountryCode.test(country)) throw badRequest('"country" must be a country code');
  const reports = services.state.civicReports.filter((report) => report.country === country);
  const counts = new Map<string, number>();
  for (const report of reports) counts.set(report.category, (counts.get(report.category) ?? 0) + 1);
  const categories = [...counts].map(([category, count]) => ({ category, count })).sort((a, b) => b.count - a.count);
  return json({ country, total: reports.length, categories });
}

function statsOfCountry(ctx: RequestContext, _user: User | null, services: Services): Reply {
  const country = (ctx.params.country ?? "").trim().toUpperCase();
  if (!/^[A-Z]{3}$/.test(country)) throw badRequest('The country must be a three-letter code');
  return json(countryStats(country, services.state.civicReports));
}

export function civicRoutes(services: Services): Route[] {
  return [
    { method: "GET", path: "/geo/ip", handle: forAnyone(services, networkLocation) },
    { method: "POST", path: "/civic/feedback", handle: forUser(services, fileReport) },
    { method: "GET", path: "/civic/feedback", handle: forAnyone(services, countryFigures) },
    { method: "GET", path: "/civic/stats/:country", handle: forAnyone(services, statsOfCountry) },
  ];
}
