// A provider's connection as the status call answers it, and the account text its badge shows.
import { isRecord } from "../../decode";

export interface ConnectionStatus {
  connected: boolean;
  /** The account's display text, or null when the server names none. */
  account: string | null;
}

export const notConnected: ConnectionStatus = { connected: false, account: null };

function nonBlank(value: unknown): string | null {
  return typeof value === "string" && value.trim() !== "" ? value.trim() : null;
}

export function connectionStatusOf(answer: unknown): ConnectionStatus {
  if (!isRecord(answer) || answer.connected !== true) return notConnected;
  return { connected: true, account: nonBlank(answer.display) ?? nonBlank(answer.display_name) ?? nonBlank(answer.login) };
}

/** The authorization address of each provider the server can connect; anything else in the answer is dropped. */
export function authorizationUrlsOf(answer: unknown): Record<string, string> {
  if (!isRecord(answer)) return {};
  return Object.fromEntries(
    Object.entries(answer).filter((entry): entry is [string, string] => typeof entry[1] === "string" && /^https?:\/\//i.test(entry[1])),
  );
}
