// The community list for the applied search: loading, failed, or the decks.
import { useCallback, useEffect, useState } from "react";
import { listCommunityDecks, type CommunityDeck } from "./learnApi";
import { reportFailure } from "../../logging";

export type CommunityList = { kind: "loading" } | { kind: "failed" } | { kind: "ready"; decks: CommunityDeck[] };

export function useCommunityDecks(search: string): { list: CommunityList; reload: () => void } {
  const [list, setList] = useState<CommunityList>({ kind: "loading" });
  const [round, setRound] = useState(0);

  useEffect(() => {
    let isLive = true;
    setList({ kind: "loading" });
    listCommunityDecks(search)
      .then((decks) => isLive && setList({ kind: "ready", decks }))
      .catch((error: unknown) => {
        reportFailure("useCommunityDecks: listCommunityDecks", error);
        if (isLive) setList({ kind: "failed" });
      });
    return () => {
      isLive = false;
    };
  }, [search, round]);

  const reload = useCallback(() => setRound((value) => value + 1), []);
  return { list, reload };
}
