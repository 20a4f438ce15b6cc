// The four lists of the missions page, loaded together once signed in, again when the sign-in state
// changes, and on "Try again" after a load that failed or ran out of time.
import { useCallback, useEffect, useState } from "react";
import { getPelnoToken } from "../../api";
import { reportDropped } from "../../logging";
import { fetchMissionLists, type MissionLists } from "../shared/missions";

export type MissionListsLoad = { kind: "loading" } | { kind: "failed" } | { kind: "ready"; lists: MissionLists };

export function useMissionLists(isSignedIn: boolean): { load: MissionListsLoad; retry: () => void } {
  const [load, setLoad] = useState<MissionListsLoad>({ kind: "loading" });
  const [attempt, setAttempt] = useState(0);
  useEffect(() => {
    if (!isSignedIn && getPelnoToken() === null) return;
    let isLive = true;
    setLoad({ kind: "loading" });
    fetchMissionLists()
      .then((lists) => {
        if (isLive) setLoad(lists === null ? { kind: "failed" } : { kind: "ready", lists });
      })
      .catch(reportDropped("useMissionLists: fetchMissionLists"));
    return () => {
      isLive = false;
    };
  }, [isSignedIn, attempt]);
  const retry = useCallback(() => setAttempt((count) => count + 1), []);
  return { load, retry };
}
