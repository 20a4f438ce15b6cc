// The dashboard's calls to the maker's server. A read the server has nothing for (a 4xx) reads as
// nothing; one it could not answer (no answer within the page's time limit, or a 5xx) rejects, so the
// page shows it failed instead of an empty section. A join answers what the page tells the user.
import { ApiError, apiPost } from "../../api";
import { answerOrNone, loadLimitSignal } from "../shared";
import {
  kNoCivicStats,
  type CivicStats,
  type CountryMission,
  type EconomicIndicator,
  type GovernmentProgramme,
  type IndicatorPoint,
} from "./countryTypes";
import { isRecord } from "../../decode";

const segment = (value: string | number) => encodeURIComponent(String(value));

const answerOf = (path: string, init?: RequestInit) => answerOrNone("country", path, init);

async function okAnswer(path: string): Promise<unknown> {
  const reply = await answerOf(path, { signal: loadLimitSignal() });
  if (reply === undefined) throw new Error(`no answer to ${path}`);
  if (reply.status >= 500) throw new Error(`HTTP ${reply.status} for ${path}`);
  return reply.ok ? reply.answer : null;
}

function recordsIn(answer: unknown, key: string): Record<string, unknown>[] {
  const list = isRecord(answer) ? answer[key] : null;
  return Array.isArray(list) ? list.filter(isRecord) : [];
}

const numberOr = <T>(value: unknown, fallback: T): number | T =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;
const text = (value: unknown) => (typeof value === "string" ? value : "");

export async function fetchCivicStats(alpha3: string): Promise<CivicStats> {
  const answer = await okAnswer(`/api/civic/stats/${segment(alpha3)}`);
  if (!isRecord(answer)) return kNoCivicStats;
  return {
    total: numberOr(answer.total, 0),
    by_category: recordsIn(answer, "by_category").map((row) => ({ category: text(row.category), count: numberOr(row.count, 0) })),
    by_ministry: recordsIn(answer, "by_ministry").map((row) => ({
      ministry_id: text(row.ministry_id),
      name: text(row.name),
      count: numberOr(row.count, 0),
    })),
  };
}

function pointOf(row: Record<string, unknown>): IndicatorPoint {
  return { year: numberOr(row.year, 0), value: numberOr(row.value, null) };
}

export async function fetchIndicators(alpha3: string): Promise<EconomicIndicator[]> {
  const answer = await okAnswer(`/intel/macro/${segment(alpha3)}`);
  return recordsIn(answer, "indicators").map((row) => ({
    code: text(row.code),
    label: text(row.label),
    unit: text(row.unit),
    latest: numberOr(row.latest, null),
    latest_year: numberOr(row.latest_year, null),
    series: Array.isArray(row.series) ? row.series.filter(isRecord).map(pointOf) : [],
    projection: numberOr(row.projection, null),
  }));
}

const missionsAt = async <T>(path: string) => recordsIn(await okAnswer(path), "missions") as unknown as T[];

export const fetchCountryMissions = (alpha3: string) => missionsAt<CountryMission>(`/missions/country/${segment(alpha3)}`);
export const fetchGovernmentProgrammes = (alpha3: string) =>
  missionsAt<GovernmentProgramme>(`/missions/gov/${segment(alpha3)}`);

/** The ids of the community missions the user has joined; none when signed out. */
export async function fetchJoinedMissionIds(): Promise<string[]> {
  const missions = await missionsAt<{ id?: unknown }>("/missions/mine");
  return missions.flatMap((mission) => (mission.id === undefined || mission.id === null ? [] : [String(mission.id)]));
}

/** Which of the page's texts a refused join shows, or the server's own words. */
export type JoinRefusal = { key: "signInCommunity" | "signInGovernment" | "communityFailed" | "governmentFailed" } | { text: string };

export type CommunityJoin = { ok: true; mission: CountryMission | null } | { ok: false; refusal: JoinRefusal };

export async function signUpForMission(id: string | number): Promise<CommunityJoin> {
  try {
    const answer = await apiPost<unknown>(`/missions/${segment(id)}/signup`);
    const mission = isRecord(answer) && isRecord(answer.mission) ? (answer.mission as unknown as CountryMission) : null;
    return { ok: true, mission };
  } catch (error: unknown) {
    const isSignedOut = error instanceof ApiError && error.status === 401;
    return { ok: false, refusal: { key: isSignedOut ? "signInCommunity" : "communityFailed" } };
  }
}

export async function joinProgramme(id: string | number): Promise<{ ok: true } | { ok: false; refusal: JoinRefusal }> {
  const reply = await answerOf(`/missions/gov/${segment(id)}/join`, { method: "POST" });
  if (reply === undefined) return { ok: false, refusal: { key: "governmentFailed" } };
  if (reply.ok) return { ok: true };
  if (reply.status === 401) return { ok: false, refusal: { key: "signInGovernment" } };
  const error = isRecord(reply.answer) && typeof reply.answer.error === "string" ? reply.answer.error.trim() : "";
  return { ok: false, refusal: error !== "" ? { text: error } : { key: "governmentFailed" } };
}
