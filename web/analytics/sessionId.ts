// The per-tab session id: kept in sessionStorage, so a reload keeps it and a new tab gets its own.
// The talk screen uses it as the conversation session id too.
import { randomUuid } from "../memory";
import { keep, readKept } from "../storage";

const sessionIdKey = "quvo_session_id";

let current: string | null = null;

export function getSessionId(): string {
  current ??= readKept(sessionIdKey, "sessionStorage");
  if (current === null) {
    current = randomUuid();
    keep(sessionIdKey, current, "sessionStorage");
  }
  return current;
}

/** Forgets the id kept in memory, as a new page would. */
export function resetSessionIdForTests(): void {
  current = null;
}
