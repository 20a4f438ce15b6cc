// One console action at a time per panel: running while it goes, then its outcome under the controls.
import { useCallback, useState } from "react";
import type { ConsoleText } from "./consoleFailure";

export interface ConsoleNote extends ConsoleText {
  kind: "error" | "info";
}

export interface ConsoleAction {
  running: boolean;
  note: ConsoleNote | null;
  show(note: ConsoleNote | null): void;
  /** Runs the work; what it answers is shown, a rejection becomes `failure(error)`. */
  run(work: () => Promise<ConsoleNote | null>, failure: (error: unknown) => ConsoleText): void;
}

export function useConsoleAction(): ConsoleAction {
  const [running, setRunning] = useState(false);
  const [note, setNote] = useState<ConsoleNote | null>(null);
  const run = useCallback((work: () => Promise<ConsoleNote | null>, failure: (error: unknown) => ConsoleText) => {
    setRunning(true);
    setNote(null);
    work()
      .then(setNote, (error: unknown) => setNote({ kind: "error", ...failure(error) }))
      .finally(() => setRunning(false));
  }, []);
  return { running, note, show: setNote, run };
}
