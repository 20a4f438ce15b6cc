// The profile page's data: read once at opening, each change written at once.
import { useCallback, useEffect, useState } from "react";
import { useFlash } from "../shared";
import { applyListChange, type ListChange } from "./listChange";
import { reportName } from "./profileApi";
import type { Identity } from "./profileRecords";
import { changeLists, readIdentity, readProfileRest, writeDismissed, writeIdentity, type ProfileRest } from "./profileStore";
import { reportDropped } from "../../logging";

const savedMs = 2500;

export function useProfile() {
  const [identity, setIdentity] = useState<Identity | null>(null);
  const [rest, setRest] = useState<ProfileRest | null>(null);
  const [isSavingLists, setSavingLists] = useState(false);
  const [listsSaved, showListsSaved] = useFlash(savedMs);

  useEffect(() => {
    let isCurrent = true;
    readIdentity()
      .then((read) => isCurrent && setIdentity(read))
      .catch(reportDropped("useProfile: readIdentity"));
    readProfileRest()
      .then((read) => isCurrent && setRest(read))
      .catch(reportDropped("useProfile: readProfileRest"));
    return () => {
      isCurrent = false;
    };
  }, []);

  const changeList = useCallback(
    (change: ListChange) => {
      setRest((current) => (current ? { ...current, lists: applyListChange(current.lists, change) } : current));
      setSavingLists(true);
      changeLists(change)
        .then((written) => {
          setRest((current) => (current ? { ...current, lists: written } : current));
          showListsSaved(true);
        })
        .catch(reportDropped("useProfile: changeLists"))
        .finally(() => setSavingLists(false));
    },
    [showListsSaved],
  );

  const dismiss = useCallback(
    (id: string) => {
      if (!rest || rest.dismissed.includes(id)) return;
      const dismissed = [...rest.dismissed, id];
      setRest({ ...rest, dismissed });
      writeDismissed(dismissed).catch(reportDropped("useProfile: writeDismissed"));
    },
    [rest],
  );

  /** Rejects with the write's failure; the name goes to the server only after it is stored. */
  const saveIdentity = useCallback(async (typed: Identity) => {
    const next = { name: typed.name.trim(), bio: typed.bio.trim(), location: typed.location.trim() };
    await writeIdentity(next);
    setIdentity(next);
    if (next.name !== "") reportName(next.name);
  }, []);

  return { identity, rest, isSavingLists, isListsSaved: listsSaved !== null, changeList, dismiss, saveIdentity };
}

export type ProfileState = ReturnType<typeof useProfile>;
