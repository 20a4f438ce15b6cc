// One programme and whether the user is enrolled in it; join and leave adjust both locally.
import { useState } from "react";
import { getAccessToken } from "../../api";
import { useLoad, type Load } from "../shared";
import { isEnrolledIn, shownParticipants, fetchEnrolments, fetchMission, joinMission, leaveMission, type Mission } from "../shared/missions";

export interface ShownMission {
  mission: Mission;
  isEnrolled: boolean;
}

export interface MissionDetail {
  /** Failed when the programme could not be read: the page calls it not found. */
  load: Load<ShownMission>;
  isBusy: boolean;
  /** The server's message, or null for the generic text; undefined when there is nothing to say. */
  failure: string | null | undefined;
  join(): Promise<void>;
  leave(): Promise<void>;
}

export function useMissionDetail(id: string, isSignedIn: boolean): MissionDetail {
  const [isBusy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null | undefined>(undefined);

  const { load, update } = useLoad(
    isSignedIn
      ? async (signal) => {
          const [mission, enrolments] = await Promise.all([fetchMission(id), fetchEnrolments(signal)]);
          if (mission === null) throw new Error("the programme could not be read");
          return { mission, isEnrolled: isEnrolledIn(enrolments ?? [], id) };
        }
      : null,
    [id, isSignedIn],
  );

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
    update(({ mission }) => ({
      mission: { ...mission, currentParticipants: shownParticipants(mission.currentParticipants, isJoining ? 1 : -1) },
      isEnrolled: isJoining,
    }));
  };

  return { load, isBusy, failure, join: () => change(true), leave: () => change(false) };
}
