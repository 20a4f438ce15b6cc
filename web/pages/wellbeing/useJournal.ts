// The journal as the page holds it: read once from the local store, written whole on each change.
import { writeStoredJson } from "../../storage";
import { useCallback, useState } from "react";
import { localStore } from "../../memory";
import { loadedOr, useLoad } from "../shared";
import { kJournalKey, newestFirst, parseMoodEntries, type MoodEntry } from "./moodEntries";
import { reportDropped } from "../../logging";

export interface Journal {
  entries: MoodEntry[];
  /** When the entries were last read or changed: the moment the statistics speak of. */
  changedAt: Date;
  add(entry: MoodEntry): void;
  clear(): void;
}

export function useJournal(): Journal {
  const [openedAt] = useState(() => new Date());
  const { load, show } = useLoad(
    async () => ({ entries: parseMoodEntries(await localStore.getMeta(kJournalKey)), changedAt: new Date() }),
    [],
    "useJournal: getMeta",
  );
  const { entries, changedAt } = loadedOr(load, { entries: [], changedAt: openedAt });
  const setEntries = useCallback((next: MoodEntry[]) => show({ entries: next, changedAt: new Date() }), [show]);

  const write = useCallback((next: MoodEntry[]) => {
    setEntries(next);
    writeStoredJson(localStore, kJournalKey, next).catch(reportDropped("useJournal: setMeta"));
  }, [setEntries]);

  const add = useCallback((entry: MoodEntry) => write(newestFirst([entry, ...entries])), [entries, write]);
  const clear = useCallback(() => write([]), [write]);
  return { entries, changedAt, add, clear };
}
