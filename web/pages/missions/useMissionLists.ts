// The four lists of the missions page, loaded together once signed in and again when the sign-in
// state changes.
import { useEffect, useState } from "react";
import { getPelnoToken } from "../../api";
import { fetchMissionLists, type MissionLists } from "./missionsApi";

export function useMissionLists(isSignedIn: boolean): MissionLists | null {
  const [lists, setLists] = useState<MissionLists | null>(null);
  useEffect(() => {
    if (!isSignedIn && getPelnoToken() === null) return;
    let isLive = true;
    setLists(null);
    // Each list already fails to empty, so this settles with whatever arrived.
    void fetchMissionLists().then((loaded) => {
      if (isLive) setLists(loaded);
    });
    return () => {
      isLive = false;
    };
  }, [isSignedIn]);
  return lists;
}
