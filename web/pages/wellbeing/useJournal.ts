// The journal as the page holds it: read once from the local store, written whole on each change.
import { useCallback, useEffect, useState } from "react";
import { localStore } from "../../memory";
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
  const [{ entries, changedAt }, setState] = useState({ entries: [] as MoodEntry[], changedAt: new Date() });
  const setEntries = useCallback((next: MoodEntry[]) => setState({ entries: next, changedAt: new Date() }), []);

  useEffect(() => {
    let current = true;
    localStore
      .getMeta(kJournalKey)
      .then((text) => {
        if (current) setEntries(parseMoodEntries(text));
      })
      .catch(reportDropped("useJournal: getMeta"));
    return () => {
      current = false;
    };
  }, [setEntries]);

  const write = useCallback((next: MoodEntry[]) => {
    setEntries(next);
    localStore.setMeta(kJournalKey, JSON.stringify(next)).catch(reportDropped("useJournal: setMeta"));
  }, [setEntries]);

  const add = useCallback((entry: MoodEntry) => write(newestFirst([entry, ...entries])), [entries, write]);
  const clear = useCallback(() => write([]), [write]);
  return { entries, changedAt, add, clear };
}
