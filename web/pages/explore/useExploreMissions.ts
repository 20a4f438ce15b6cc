// The three missions lists of the Explore page: fetched together the first time their tab opens and
// kept for the rest of the visit. Each list that fails is empty.
import { useEffect, useRef, useState } from "react";
import { bestEffort } from "../../logging";
import { fetchEnrolments, fetchGovernmentMissions, fetchMatches, type Mission, type MissionEnrollment, type MissionMatch } from "../shared/missions";

export interface ExploreMissions {
  missions: Mission[];
  enrolments: MissionEnrollment[];
  matches: MissionMatch[];
}

export function useExploreMissions(isWanted: boolean): ExploreMissions | null {
  const [lists, setLists] = useState<ExploreMissions | null>(null);
  const hasStarted = useRef(false);
  useEffect(() => {
    if (!isWanted || hasStarted.current) return;
    hasStarted.current = true;
    // Nothing cancels on clean-up: strict mode's second run skips the fetch, so the first run's answer
    // is the one to keep.
    bestEffort(
      Promise.all([fetchGovernmentMissions(), fetchEnrolments(), fetchMatches()]).then(([missions, enrolments, matches]) =>
        setLists({ missions: missions ?? [], enrolments: enrolments ?? [], matches: matches ?? [] }),
      ),
      "loading the missions of the Explore page",
    );
  }, [isWanted]);
  return lists;
}
