// Usage events: sent without waiting, outliving the page's unload, lost when they fail.
import { ensureFreshToken, fetchWithToken, jsonRequest } from "../api";
import { readKept } from "../storage";
import { getSessionId } from "./sessionId";
import { reportDropped, reportFailure } from "../logging";

/** The Account page's usage-data switch: "false" keeps events from being sent. */
export const analyticsSwitchKey = "quvo_analytics";

export type EventProperties = Readonly<Record<string, string>>;

async function send(name: string, properties: EventProperties): Promise<void> {
  const event = { session_id: getSessionId(), name, properties };
  await fetchWithToken("/api/events", await ensureFreshToken(), jsonRequest("POST", event, { keepalive: true }));
}

/** Fire and forget: never throws, never waits. */
export function track(name: string, properties: EventProperties = {}): void {
  try {
    if (readKept(analyticsSwitchKey) === "false") return;
    send(name, properties).catch(reportDropped("track: send"));
  } catch (error) {
    reportFailure("track: track", error);
    // An event that cannot even be prepared is dropped like one that fails on the way.
  }
}
