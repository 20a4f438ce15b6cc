// The `state` each Connect or bank link carries out and must bring back: without it a return would
// be any code an outside page chose to send, and the page would exchange it for the signed-in person.
// Kept per return route for ten minutes, used once.
import { isRecord } from "../../decode";
import { forget, keep, readKept, storedJsonValue } from "../../storage";

export const kReturnStateLifetimeMs = 10 * 60 * 1000;

interface KeptState {
  state: string;
  expiresAt: number;
}

function keyOf(route: string): string {
  return `quvo_return_state_${route}`;
}

function randomState(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(32));
  return Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

function keptState(route: string): KeptState | null {
  const kept = storedJsonValue(readKept(keyOf(route)), "returnState: keptState");
  return isRecord(kept) && typeof kept.state === "string" && typeof kept.expiresAt === "number"
    ? { state: kept.state, expiresAt: kept.expiresAt }
    : null;
}

/** A fresh state for the next return to `route` ("github", "plaid"), replacing any earlier one. */
export function issueReturnState(route: string, nowMs = Date.now()): string {
  const state = randomState();
  keep(keyOf(route), JSON.stringify({ state, expiresAt: nowMs + kReturnStateLifetimeMs }));
  return state;
}

/**
 * Whether a return to `route` brought the state issued for it, in time; a match spends it. A wrong
 * state leaves the issued one for the real return, which may still be on its way.
 */
export function takeReturnState(route: string, given: string | null, nowMs = Date.now()): boolean {
  const kept = keptState(route);
  if (kept === null || kept.expiresAt <= nowMs) {
    forget(keyOf(route));
    return false;
  }
  if (given !== kept.state) return false;
  forget(keyOf(route));
  return true;
}

/** The address with `state` set in its query, whatever it carried before. */
export function withReturnState(address: string, state: string): string {
  const url = new URL(address);
  url.searchParams.set("state", state);
  return url.toString();
}

/** A return that brought no state, or not the one issued: nothing is exchanged for it. */
export class UnrequestedReturn extends Error {
  constructor(route: string) {
    super(`a return to ${route} that this page did not ask for`);
  }
}
