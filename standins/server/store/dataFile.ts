// Loads and saves the stand-in's state as one JSON file (--data); writes replace the file atomically.
import { existsSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { emptyState, type StandinState } from "./state";

export function loadState(path: string | null): StandinState {
  if (path === null || !existsSync(path)) return emptyState();
  const parsed = JSON.parse(readFileSync(path, "utf8")) as Partial<StandinState>;
  // A file from an older stand-in lacks newer lists; they start empty.
  return { ...emptyState(), ...parsed };
}

export function saveState(path: string, state: StandinState): void {
  const temporary = `${path}.tmp-${process.pid}`;
  writeFileSync(temporary, JSON.stringify(state, null, 2), { mode: 0o600 });
  renameSync(temporary, path);
}
