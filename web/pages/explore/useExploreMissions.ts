// The three missions lists of the Explore page: fetched together the first time their tab opens and
// kept for the rest of the visit. A list that fails fails the three, and Try again asks for them anew.
import { useCallback, useEffect, useRef, useState } from "react";
import { bestEffort } from "../../logging";
import { loadLimitSignal, type Load } from "../shared";
import { fetchEnrolments, fetchGovernmentMissions, fetchMatches, type Mission, type MissionEnrollment, type MissionMatch } from "../shared/missions";

export interface ExploreMissions {
  missions: Mission[];
  enrolments: MissionEnrollment[];
  matches: MissionMatch[];
}

export function useExploreMissions(isWanted: boolean): { load: Load<ExploreMissions>; retry: () => void } {
  const [load, setLoad] = useState<Load<ExploreMissions>>({ kind: "loading" });
  const [round, setRound] = useState(0);
  const startedRound = useRef<number | null>(null);
  useEffect(() => {
    if (!isWanted || startedRound.current === round) return;
    startedRound.current = round;
    // Nothing cancels on clean-up: strict mode's second run skips the fetch, so the first run's answer
    // is the one to keep.
    const signal = loadLimitSignal();
    bestEffort(
      Promise.all([fetchGovernmentMissions(signal), fetchEnrolments(signal), fetchMatches(signal)]).then(([missions, enrolments, matches]) =>
        setLoad(
          missions === null || enrolments === null || matches === null
            ? { kind: "failed", error: "a missions list could not be had" }
            : { kind: "ready", value: { missions, enrolments, matches } },
        ),
      ),
      "loading the missions of the Explore page",
    );
  }, [isWanted, round]);
  const retry = useCallback(() => {
    setLoad({ kind: "loading" });
    setRound((count) => count + 1);
  }, []);
  return { load, retry };
}
