// The two card grids of missions lists: every programme (marked where the person is enrolled), and the
// recommendations.
import { MatchCard, MissionCard } from "./MissionCards";
import { enrolledIds } from "./missionCounts";
import type { Mission, MissionEnrollment, MissionMatch } from "./missionTypes";

const grid = "grid gap-3 sm:grid-cols-2";

export function MissionGrid({ missions, enrolments }: { missions: readonly Mission[]; enrolments: readonly MissionEnrollment[] }) {
  const enrolled = enrolledIds(enrolments);
  return (
    <div className={grid}>
      {missions.map((mission) => (
        <MissionCard key={String(mission.id)} mission={mission} isEnrolled={enrolled.has(String(mission.id))} />
      ))}
    </div>
  );
}

export function MatchGrid({ matches }: { matches: readonly MissionMatch[] }) {
  return (
    <div className={grid}>
      {matches.map((match) => (
        <MatchCard key={String(match.mission.id)} match={match} />
      ))}
    </div>
  );
}
