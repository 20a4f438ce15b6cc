// The mission cards: a government programme, one of the user's enrolments, a recommendation, and one
// of the user's community missions.
import { Link } from "react-router";
import { formatDate, useTranslator } from "../../../i18n";
import { Badge, capitalised, difficultyTone, statusTone, type Tone } from "./Badge";
import type { CommunityMission, Mission, MissionEnrollment, MissionMatch } from "./missionTypes";

const card = "flex flex-col gap-2 rounded-2xl border bg-zinc-950 p-4 transition-colors hover:border-white/25";

function localDate(text: string): string {
  return formatDate(text, "numericDate");
}

function missionPath(id: string | number): string {
  return `/missions/${encodeURIComponent(String(id))}`;
}

function Facts({ mission }: { mission: Mission }) {
  const t = useTranslator("missions");
  return (
    <div className="flex flex-wrap gap-x-4 gap-y-1 text-xs text-zinc-500">
      <span>
        {mission.currentParticipants ?? 0}/{mission.maxParticipants ?? 0} {t("participants")}
      </span>
      {mission.estimatedDuration !== undefined ? (
        <span>
          {mission.estimatedDuration}
          {t("hours")}
        </span>
      ) : null}
      {mission.location ? <span>{mission.location}</span> : null}
    </div>
  );
}

export function MissionCard({ mission, isEnrolled }: { mission: Mission; isEnrolled: boolean }) {
  const t = useTranslator("missions");
  return (
    <Link to={missionPath(mission.id)} className={`${card} border-white/10`}>
      <div className="flex flex-wrap items-center gap-2">
        <Badge tone={statusTone(mission.status)}>{capitalised(mission.status)}</Badge>
        {isEnrolled ? <Badge tone="blue">{t("enrolled")}</Badge> : null}
        <Badge tone={difficultyTone(mission.difficultyLevel)}>{capitalised(mission.difficultyLevel)}</Badge>
      </div>
      <h3 className="font-medium text-white">{mission.title}</h3>
      <p className="line-clamp-2 text-sm text-zinc-400">{mission.description}</p>
      <div className="flex items-end justify-between gap-3">
        <Facts mission={mission} />
        {mission.missionType ? (
          <span className="text-[10px] uppercase tracking-wider text-zinc-500 [font-variant:small-caps]">{mission.missionType}</span>
        ) : null}
      </div>
    </Link>
  );
}

const enrolmentTones: Record<string, Tone> = { active: "blue", in_progress: "amber", completed: "green", paused: "grey" };
// Text keys are camel case; the server's statuses are snake case.
const enrolmentKeys: Record<string, string> = { active: "active", in_progress: "inProgress", completed: "completed", paused: "paused" };

export function EnrolmentCard({ enrolment }: { enrolment: MissionEnrollment }) {
  const t = useTranslator("missions");
  const isCompleted = enrolment.status === "completed";
  const status = enrolment.status ?? "active";
  const mission = enrolment.mission ?? {};
  return (
    <Link
      to={missionPath(enrolment.missionId)}
      className={`${card} ${isCompleted ? "border-emerald-500/50" : "border-white/10"}`}
    >
      <div className="flex items-center gap-2">
        <Badge tone={enrolmentTones[status] ?? "blue"}>
          {t(`enrolment.${Object.hasOwn(enrolmentKeys, status) ? enrolmentKeys[status] : "active"}`)}
        </Badge>
      </div>
      <h3 className="font-medium text-white">{mission.title}</h3>
      <p className="line-clamp-2 text-sm text-zinc-400">{mission.description}</p>
      {mission.goalName ? (
        <p className="text-sm text-zinc-300">
          {t("goal")}: {mission.goalName}
        </p>
      ) : null}
      <div className="flex flex-wrap gap-x-4 gap-y-1 text-xs text-zinc-500">
        {enrolment.joinedAt ? <span>{t("joinedOn", { date: localDate(enrolment.joinedAt) })}</span> : null}
        {!isCompleted && mission.endDate ? <span>{t("dueOn", { date: localDate(mission.endDate) })}</span> : null}
        {isCompleted && enrolment.completedAt ? <span>{t("completedOn", { date: localDate(enrolment.completedAt) })}</span> : null}
      </div>
      {isCompleted ? <p className="text-sm font-medium text-emerald-300">{t("accomplished")}</p> : null}
    </Link>
  );
}

export function MatchCard({ match }: { match: MissionMatch }) {
  const t = useTranslator("missions");
  const { mission } = match;
  return (
    <Link to={missionPath(mission.id)} className={`${card} border-white/10`}>
      <div className="flex items-center gap-2">
        <Badge tone={statusTone(mission.status)}>{capitalised(mission.status)}</Badge>
        <span className="text-xs font-medium text-sky-300">
          {match.matchScore ?? 0}% {t("match")}
        </span>
      </div>
      <h3 className="font-medium text-white">{mission.title}</h3>
      <p className="line-clamp-2 text-sm text-zinc-400">{mission.description}</p>
      {(match.reasons ?? []).slice(0, 2).map((reason) => (
        <p key={reason} className="text-xs text-zinc-400">
          · {reason}
        </p>
      ))}
      <Facts mission={mission} />
    </Link>
  );
}

const communityTones: Record<string, Tone> = { joined: "blue", active: "amber", completed: "green" };

// No page answers "/m/" + id yet, so the card is not a link: it would only reach the not-found page.
export function CommunityMissionCard({ mission }: { mission: CommunityMission }) {
  const t = useTranslator("missions");
  const status = Object.hasOwn(communityTones, mission.my_status ?? "") ? mission.my_status! : "joined";
  return (
    <article className={`${card} border-white/10`}>
      <div className="flex flex-wrap items-center gap-2 text-xs text-zinc-500">
        <Badge tone={communityTones[status]!}>{t(`community.${status}`)}</Badge>
        {mission.country ? <span className="font-mono">{mission.country}</span> : null}
        {mission.category ? <span>{mission.category.replace(/_/g, " ")}</span> : null}
      </div>
      <h3 className="font-medium text-white">{mission.title}</h3>
      <p className="line-clamp-2 text-sm text-zinc-400">{mission.description}</p>
      <div className="flex flex-wrap gap-x-4 gap-y-1 text-xs text-zinc-500">
        <span>
          {mission.signup_count ?? 0} {t("joinedCount")}
        </span>
        {(mission.completion_count ?? 0) > 0 ? (
          <span>
            {mission.completion_count} {t("completedCount")}
          </span>
        ) : null}
        {mission.joined_at ? <span>{t("joinedOn", { date: localDate(mission.joined_at) })}</span> : null}
      </div>
    </article>
  );
}
