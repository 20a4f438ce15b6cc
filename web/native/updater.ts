// The updater service ("plugin:updater|…"): whether a newer build is published, and installing it.
import { Channel, invoke } from "./ipc";
import { isRecord } from "../decode";

/** A published update, held by the shell as a resource until it is closed. */
export interface Update {
  rid: number;
  currentVersion: string;
  version: string;
  date: string | null;
  body: string | null;
}

function textOrNull(value: unknown): string | null {
  return typeof value === "string" ? value : null;
}

function updateOf(value: unknown): Update | null {
  if (!isRecord(value)) return null;
  const answer = value;
  if (typeof answer.rid !== "number" || typeof answer.version !== "string") return null;
  return {
    rid: answer.rid,
    currentVersion: textOrNull(answer.currentVersion) ?? "",
    version: answer.version,
    date: textOrNull(answer.date),
    body: textOrNull(answer.body),
  };
}

/** The available update, or null when this build is the newest. */
export function check(): Promise<Update | null> {
  return invoke<unknown>("plugin:updater|check").then(updateOf);
}

/** Downloads and installs an update in one call. Progress is not shown; its channel closes with the call. */
export async function downloadAndInstall(rid: number): Promise<void> {
  const onEvent = new Channel<unknown>();
  try {
    await invoke("plugin:updater|download_and_install", { onEvent, rid });
  } finally {
    onEvent.close();
  }
}
