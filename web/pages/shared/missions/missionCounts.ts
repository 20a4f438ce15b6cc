// What the lists add up to: the enrolled ids, the tab counts and the counters of the "My" tab.
import type { MissionLists } from "./missionsApi";
import type { MissionEnrollment } from "./missionTypes";

// Ids arrive as numbers from one call and as text from another (or from the address): compare as text.
export function sameId(a: unknown, b: unknown): boolean {
  return a !== undefined && a !== null && b !== undefined && b !== null && String(a) === String(b);
}

/** Every enrolment marks its mission, whatever its status. */
export function enrolledIds(enrolments: readonly MissionEnrollment[]): Set<string> {
  return new Set(enrolments.map((enrolment) => String(enrolment.missionId)));
}

export interface MissionCounts {
  all: number;
  mine: number;
  forYou: number;
  active: number;
  completed: number;
}

export function missionCounts(lists: MissionLists): MissionCounts {
  const { missions, enrolments, matches, community } = lists;
  return {
    all: missions.length,
    mine: community.length + enrolments.length,
    forYou: matches.length,
    active:
      community.filter((mission) => mission.my_status !== "completed").length +
      enrolments.filter((enrolment) => enrolment.status === "active" || enrolment.status === "in_progress").length,
    completed:
      community.filter((mission) => mission.my_status === "completed").length +
      enrolments.filter((enrolment) => enrolment.status === "completed").length,
  };
}

/** Enrolled on the detail page: an enrolment in this mission that is not completed. */
export function isEnrolledIn(enrolments: readonly MissionEnrollment[], missionId: string): boolean {
  return enrolments.some((enrolment) => sameId(enrolment.missionId, missionId) && enrolment.status !== "completed");
}

/** Join and leave move the shown count by one, never below 0. */
export function shownParticipants(count: number | undefined, change: 1 | -1): number {
  return Math.max(0, (typeof count === "number" && Number.isFinite(count) ? count : 0) + change);
}

export function isJoinable(status: string | undefined): boolean {
  return status !== "cancelled" && status !== "completed";
}
