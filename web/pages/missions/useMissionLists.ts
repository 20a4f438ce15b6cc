// The four lists of the missions page, loaded together once signed in, again when the sign-in state
// changes, and on "Try again" after a load that failed or ran out of time.
import { getSecondBackendToken } from "../../api";
import { loadLimitSignal, useLoad, type LoadBindings } from "../shared";
import { fetchMissionLists, type MissionLists } from "../shared/missions";

export function useMissionLists(isSignedIn: boolean): LoadBindings<MissionLists> {
  const canLoad = isSignedIn || getSecondBackendToken() !== null;
  return useLoad(
    canLoad
      ? async (signal) => {
          const lists = await fetchMissionLists(loadLimitSignal(signal));
          if (lists === null) throw new Error("a missions list did not load");
          return lists;
        }
      : null,
    [isSignedIn],
  );
}
