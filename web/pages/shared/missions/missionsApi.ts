// The missions calls to the maker's server, through the server client. A list that fails, answers
// outside 200-299 or does not answer within the page's time limit fails the lists; join and leave
// succeed only on a 2xx.
import { isRecord } from "../../../decode";
import { answerOrNone, loadLimitSignal } from "../loading";
import type { CommunityMission, Mission, MissionEnrollment, MissionMatch } from "./missionTypes";

const answerOf = (path: string, init?: RequestInit) => answerOrNone("missions", path, init);

function listIn<T>(answer: unknown, keys: readonly string[]): T[] {
  if (!isRecord(answer)) return [];
  for (const key of keys) {
    const value = answer[key];
    if (Array.isArray(value)) return value.filter(isRecord) as T[];
  }
  return [];
}

/** The list, or null when the call failed. */
async function listAt<T>(path: string, keys: readonly string[], signal?: AbortSignal): Promise<T[] | null> {
  const reply = await answerOf(path, { signal });
  return reply?.ok === true ? listIn<T>(reply.answer, keys) : null;
}

export const fetchGovernmentMissions = (signal?: AbortSignal) => listAt<Mission>("/missions/pelno/list", ["missions", "data"], signal);
export const fetchEnrolments = (signal?: AbortSignal) => listAt<MissionEnrollment>("/missions/pelno/mine", ["missions", "data"], signal);
export const fetchMatches = (signal?: AbortSignal) =>
  listAt<MissionMatch>("/missions/pelno/matches", ["matches", "data"], signal).then((matches) => matches?.filter((match) => isRecord(match.mission)) ?? null);
export const fetchCommunityMissions = (signal?: AbortSignal) => listAt<CommunityMission>("/missions/mine", ["missions"], signal);

export interface MissionLists {
  missions: Mission[];
  enrolments: MissionEnrollment[];
  matches: MissionMatch[];
  community: CommunityMission[];
}

/** The four lists, or null when any of them failed: the tabs and their counts need all four. */
export async function fetchMissionLists(signal: AbortSignal = loadLimitSignal()): Promise<MissionLists | null> {
  const [missions, enrolments, matches, community] = await Promise.all([
    fetchGovernmentMissions(signal),
    fetchEnrolments(signal),
    fetchMatches(signal),
    fetchCommunityMissions(signal),
  ]);
  if (missions === null || enrolments === null || matches === null || community === null) return null;
  return { missions, enrolments, matches, community };
}

/** The mission, or null when the call failed or the answer holds none. */
export async function fetchMission(id: string): Promise<Mission | null> {
  const reply = await answerOf(`/missions/pelno/detail/${encodeURIComponent(id)}`);
  const answer = reply?.ok === true ? reply.answer : null;
  if (!isRecord(answer)) return null;
  const mission = isRecord(answer.mission) ? answer.mission : isRecord(answer.data) ? answer.data : answer;
  return mission.id === undefined || mission.id === null ? null : (mission as unknown as Mission);
}

export type ChangeOutcome = { ok: true } | { ok: false; message: string | null };

async function changeEnrolment(id: string, method: "POST" | "DELETE"): Promise<ChangeOutcome> {
  const reply = await answerOf(`/missions/gov/${encodeURIComponent(id)}/join`, { method });
  if (reply?.ok === true) return { ok: true };
  const answer = reply?.answer;
  const message = isRecord(answer) && typeof answer.message === "string" && answer.message !== "" ? answer.message : null;
  return { ok: false, message };
}

export const joinMission = (id: string) => changeEnrolment(id, "POST");
export const leaveMission = (id: string) => changeEnrolment(id, "DELETE");
