// The missions calls to the maker's server, through the server client. A list that fails, or answers
// outside 200-299, is an empty list; join and leave succeed only on a 2xx.
import { isRecord, serverAnswer } from "../shared";
import type { CommunityMission, Mission, MissionEnrollment, MissionMatch } from "./missionTypes";

function listIn<T>(answer: unknown, keys: readonly string[]): T[] {
  if (!isRecord(answer)) return [];
  for (const key of keys) {
    const value = answer[key];
    if (Array.isArray(value)) return value.filter(isRecord) as T[];
  }
  return [];
}

async function listAt<T>(path: string, keys: readonly string[]): Promise<T[]> {
  const { ok, answer } = await serverAnswer(path);
  return ok ? listIn<T>(answer, keys) : [];
}

export const fetchGovernmentMissions = () => listAt<Mission>("/missions/pelno/list", ["missions", "data"]);
export const fetchEnrolments = () => listAt<MissionEnrollment>("/missions/pelno/mine", ["missions", "data"]);
export const fetchMatches = () =>
  listAt<MissionMatch>("/missions/pelno/matches", ["matches", "data"]).then((matches) => matches.filter((match) => isRecord(match.mission)));
export const fetchCommunityMissions = () => listAt<CommunityMission>("/missions/mine", ["missions"]);

export interface MissionLists {
  missions: Mission[];
  enrolments: MissionEnrollment[];
  matches: MissionMatch[];
  community: CommunityMission[];
}

export async function fetchMissionLists(): Promise<MissionLists> {
  const [missions, enrolments, matches, community] = await Promise.all([
    fetchGovernmentMissions(),
    fetchEnrolments(),
    fetchMatches(),
    fetchCommunityMissions(),
  ]);
  return { missions, enrolments, matches, community };
}

/** The mission, or null when the call failed or the answer holds none. */
export async function fetchMission(id: string): Promise<Mission | null> {
  const { ok, answer } = await serverAnswer(`/missions/pelno/detail/${encodeURIComponent(id)}`);
  if (!ok || !isRecord(answer)) return null;
  const mission = isRecord(answer.mission) ? answer.mission : isRecord(answer.data) ? answer.data : answer;
  return mission.id === undefined || mission.id === null ? null : (mission as unknown as Mission);
}

export type ChangeOutcome = { ok: true } | { ok: false; message: string | null };

async function changeEnrolment(id: string, method: "POST" | "DELETE"): Promise<ChangeOutcome> {
  const { ok, answer } = await serverAnswer(`/missions/gov/${encodeURIComponent(id)}/join`, { method });
  if (ok) return { ok: true };
  const message = isRecord(answer) && typeof answer.message === "string" && answer.message !== "" ? answer.message : null;
  return { ok: false, message };
}

export const joinMission = (id: string) => changeEnrolment(id, "POST");
export const leaveMission = (id: string) => changeEnrolment(id, "DELETE");
