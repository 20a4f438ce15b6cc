// The missions area: the government programmes with their enrolments (list, mine, matches, detail, join
// and leave), the user's community missions, and what each featured country's dashboard offers.
import { forAnyone, forUser } from "../auth/session";
import type { RequestContext } from "../http/context";
import { HttpError } from "../http/httpError";
import { json, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import { isoNow, type Services } from "../services";
import { takeId } from "../store/state";
import type { MissionEnrollmentRecord } from "./state";
import type { User } from "../auth/state";
import { communityMissions, type CommunityMission } from "./communityMissions";
import { countryProgrammes } from "./countryProgrammes";
import { programmes, type Programme } from "./programmes";

// Refusals carry their text as `message` (the missions page) and as `error` (the country dashboard),
// which the pages show as it stands.
function refusal(status: number, message: string): HttpError {
  return new HttpError(status, message, { message, error: message });
}

// Every programme a user can join: the Pelno catalogue and the country dashboards' own.
const joinableProgrammes: readonly Programme[] = [...programmes, ...countryProgrammes];

// The community missions file their country under its two-letter code.
const kAlpha2Of: Readonly<Record<string, string>> = {
  USA: "US", JAM: "JM", TTO: "TT", BRB: "BB", GUY: "GY", ATG: "AG", GRD: "GD", LCA: "LC", VCT: "VC",
};

function countryMissions(ctx: RequestContext, services: Services): Reply {
  const alpha2 = kAlpha2Of[(ctx.params.country ?? "").toUpperCase()];
  const missions = communityMissions.filter((mission) => mission.country === alpha2).map((mission) => communityMissionOf(services, mission));
  return json({ missions });
}

function countryGovernmentProgrammes(ctx: RequestContext): Reply {
  const country = (ctx.params.country ?? "").toUpperCase();
  const missions = countryProgrammes
    .filter((programme) => programme.country === country)
    .map(({ id, title, description, category, difficultyLevel, points }) => ({ id, title, description, category, difficulty: difficultyLevel, points }));
  return json({ missions });
}

function joinedCount(services: Services, missionId: string): number {
  return services.state.missionEnrollments.filter((e) => e.missionId === missionId && e.status !== "completed").length;
}

function communityMissionOf(services: Services, mission: CommunityMission) {
  const signups = services.state.communitySignups.filter((signup) => signup.missionId === mission.id);
  const { baseSignups, baseCompletions, ...rest } = mission;
  return {
    ...rest,
    signup_count: baseSignups + signups.length,
    completion_count: baseCompletions + signups.filter((signup) => signup.status === "completed").length,
  };
}

function communityMine(services: Services, user: User): Reply {
  const missions = services.state.communitySignups
    .filter((signup) => signup.userId === user.id)
    .map((signup) => {
      const mission = communityMissions.find((candidate) => candidate.id === signup.missionId)!;
      return { ...communityMissionOf(services, mission), my_status: signup.status, joined_at: signup.joinedAt };
    });
  return json({ missions });
}

function signUp(ctx: RequestContext, user: User, services: Services): Reply {
  const mission = communityMissions.find((candidate) => candidate.id === ctx.params.id);
  if (!mission) throw refusal(404, "Mission not found");
  const signups = services.state.communitySignups;
  if (!signups.some((signup) => signup.userId === user.id && signup.missionId === mission.id)) {
    signups.push({ userId: user.id, missionId: mission.id, status: "joined", joinedAt: isoNow(services) });
  }
  return json({ mission: communityMissionOf(services, mission) });
}

function missionOf(services: Services, programme: Programme) {
  const { baseParticipants, matchScore: _score, reasons: _reasons, ...rest } = programme;
  return { ...rest, currentParticipants: baseParticipants + joinedCount(services, programme.id) };
}

function programmeOf(ctx: RequestContext): Programme {
  const programme = joinableProgrammes.find((candidate) => candidate.id === ctx.params.id);
  if (!programme) throw refusal(404, "Mission not found");
  return programme;
}

function enrolmentsOf(services: Services, user: User): MissionEnrollmentRecord[] {
  return services.state.missionEnrollments.filter((enrolment) => enrolment.userId === user.id);
}

function mine(services: Services, user: User): Reply {
  const missions = enrolmentsOf(services, user).map((enrolment) => {
    const programme = joinableProgrammes.find((candidate) => candidate.id === enrolment.missionId)!;
    return {
      id: enrolment.id,
      missionId: enrolment.missionId,
      status: enrolment.status,
      joinedAt: enrolment.joinedAt,
      ...(enrolment.completedAt ? { completedAt: enrolment.completedAt } : {}),
      mission: { title: programme.title, description: programme.description, goalName: programme.goalName, endDate: programme.endDate },
    };
  });
  return json({ missions });
}

function matches(services: Services, user: User): Reply {
  const enrolled = new Set(enrolmentsOf(services, user).map((enrolment) => enrolment.missionId));
  const found = programmes
    .filter((programme) => programme.matchScore !== null && programme.status === "active" && !enrolled.has(programme.id))
    .map((programme) => ({ mission: missionOf(services, programme), matchScore: programme.matchScore, reasons: programme.reasons }));
  return json({ matches: found });
}

function join(ctx: RequestContext, user: User, services: Services): Reply {
  const programme = programmeOf(ctx);
  if (programme.status === "cancelled" || programme.status === "completed") {
    throw refusal(409, `This mission is ${programme.status} and no longer accepts participants.`);
  }
  if (programme.status === "paused") throw refusal(409, "This mission is paused. Enrolment reopens when it resumes.");
  const current = enrolmentsOf(services, user).find((e) => e.missionId === programme.id && e.status !== "completed");
  if (current) throw refusal(409, "You have already joined this mission.");
  if (missionOf(services, programme).currentParticipants >= programme.maxParticipants) {
    throw refusal(409, "This mission is full.");
  }
  const enrolment: MissionEnrollmentRecord = {
    id: takeId(services.state, "enrol"),
    userId: user.id,
    missionId: programme.id,
    status: "active",
    joinedAt: isoNow(services),
    completedAt: null,
  };
  services.state.missionEnrollments.push(enrolment);
  return json({ success: true, enrollment: { id: enrolment.id, missionId: enrolment.missionId, status: enrolment.status } }, 201);
}

function leave(ctx: RequestContext, user: User, services: Services): Reply {
  const programme = programmeOf(ctx);
  const current = enrolmentsOf(services, user).find((e) => e.missionId === programme.id && e.status !== "completed");
  if (!current) throw refusal(404, "You are not enrolled in this mission.");
  services.state.missionEnrollments = services.state.missionEnrollments.filter((enrolment) => enrolment !== current);
  return json({ success: true });
}

export function missionRoutes(services: Services): Route[] {
  return [
    {
      method: "GET",
      path: "/missions/pelno/list",
      handle: forUser(services, () => json({ missions: programmes.map((programme) => missionOf(services, programme)) })),
    },
    { method: "GET", path: "/missions/pelno/mine", handle: forUser(services, (_ctx, user) => mine(services, user)) },
    { method: "GET", path: "/missions/pelno/matches", handle: forUser(services, (_ctx, user) => matches(services, user)) },
    {
      method: "GET",
      path: "/missions/pelno/detail/:id",
      handle: forUser(services, (ctx) => json({ mission: missionOf(services, programmeOf(ctx)) })),
    },
    { method: "GET", path: "/missions/gov/:country", handle: forAnyone(services, (ctx) => countryGovernmentProgrammes(ctx)) },
    { method: "GET", path: "/missions/country/:country", handle: forAnyone(services, (ctx) => countryMissions(ctx, services)) },
    { method: "POST", path: "/missions/gov/:id/join", handle: forUser(services, join) },
    { method: "DELETE", path: "/missions/gov/:id/join", handle: forUser(services, leave) },
    { method: "GET", path: "/missions/mine", handle: forUser(services, (_ctx, user) => communityMine(services, user)) },
    { method: "POST", path: "/missions/:id/signup", handle: forUser(services, signUp) },
  ];
}
