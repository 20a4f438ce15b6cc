// The profile page's data: read once at opening, each change written at once.
import { useCallback, useState } from "react";
import { loadedOr, useFlash, useLoad } from "../shared";
import { applyListChange, type ListChange } from "./listChange";
import { reportName } from "./profileApi";
import type { Identity } from "./profileRecords";
import { changeLists, readIdentity, readProfileRest, writeDismissed, writeIdentity, type ProfileRest } from "./profileStore";
import { reportDropped } from "../../logging";

const savedMs = 2500;

export function useProfile() {
  const { load: identityLoad, show: setIdentity } = useLoad(readIdentity, [], "useProfile: readIdentity");
  const { load: restLoad, update: updateRest } = useLoad(readProfileRest, [], "useProfile: readProfileRest");
  const identity: Identity | null = loadedOr(identityLoad, null);
  const rest: ProfileRest | null = loadedOr(restLoad, null);
  const [isSavingLists, setSavingLists] = useState(false);
  const [listsSaved, showListsSaved] = useFlash(savedMs);

  const changeList = useCallback(
    (change: ListChange) => {
      updateRest((current) => ({ ...current, lists: applyListChange(current.lists, change) }));
      setSavingLists(true);
      changeLists(change)
        .then((written) => {
          updateRest((current) => ({ ...current, lists: written }));
          showListsSaved(true);
        })
        .catch(reportDropped("useProfile: changeLists"))
        .finally(() => setSavingLists(false));
    },
    [showListsSaved, updateRest],
  );

  const dismiss = useCallback(
    (id: string) => {
      if (!rest || rest.dismissed.includes(id)) return;
      const dismissed = [...rest.dismissed, id];
      updateRest((current) => ({ ...current, dismissed }));
      writeDismissed(dismissed).catch(reportDropped("useProfile: writeDismissed"));
    },
    [rest, updateRest],
  );

  /** Rejects with the write's failure; the name goes to the server only after it is stored. */
  const saveIdentity = useCallback(async (typed: Identity) => {
    const next = { name: typed.name.trim(), bio: typed.bio.trim(), location: typed.location.trim() };
    await writeIdentity(next);
    setIdentity(next);
    if (next.name !== "") reportName(next.name);
  }, [setIdentity]);

  return { identity, rest, isSavingLists, isListsSaved: listsSaved !== null, changeList, dismiss, saveIdentity };
}

export type ProfileState = ReturnType<typeof useProfile>;
