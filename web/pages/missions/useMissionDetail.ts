// One programme and whether the user is enrolled in it; join and leave adjust both locally.
import { useEffect, useState } from "react";
import { getAccessToken } from "../../api";
import { isEnrolledIn, shownParticipants, fetchEnrolments, fetchMission, joinMission, leaveMission, type Mission } from "../shared/missions";

export type DetailLoad = { kind: "loading" } | { kind: "missing" } | { kind: "ready"; mission: Mission; isEnrolled: boolean };

export interface MissionDetail {
  load: DetailLoad;
  isBusy: boolean;
  /** The server's message, or null for the generic text; undefined when there is nothing to say. */
  failure: string | null | undefined;
  join(): Promise<void>;
  leave(): Promise<void>;
}

export function useMissionDetail(id: string, isSignedIn: boolean): MissionDetail {
  const [load, setLoad] = useState<DetailLoad>({ kind: "loading" });
  const [isBusy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null | undefined>(undefined);

  useEffect(() => {
    if (!isSignedIn) return;
    let isLive = true;
    setLoad({ kind: "loading" });
    void Promise.all([fetchMission(id), fetchEnrolments()]).then(([mission, enrolments]) => {
      if (!isLive) return;
      setLoad(mission === null ? { kind: "missing" } : { kind: "ready", mission, isEnrolled: isEnrolledIn(enrolments ?? [], id) });
    });
    return () => {
      isLive = false;
    };
  }, [id, isSignedIn]);

  const change = async (isJoining: boolean) => {
    if (load.kind !== "ready" || getAccessToken() === null) return;
    setBusy(true);
    setFailure(undefined);
    const outcome = await (isJoining ? joinMission(id) : leaveMission(id));
    setBusy(false);
    if (!outcome.ok) {
      setFailure(outcome.message);
      return;
    }
    const mission = {
      ...load.mission,
      currentParticipants: shownParticipants(load.mission.currentParticipants, isJoining ? 1 : -1),
    };
    setLoad({ kind: "ready", mission, isEnrolled: isJoining });
  };

  return { load, isBusy, failure, join: () => change(true), leave: () => change(false) };
}
