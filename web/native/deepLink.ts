// The deep-link service ("plugin:deep-link|…"): the links that opened the app and those that arrive later.
import { subscribe, type Unlisten } from "./event";
import { invoke } from "./ipc";

// A delivery is a list of link texts; anything else in it is not a link.
function linksOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : [];
}

/** The links that opened the app; none when it was opened without one. */
export function getCurrent(): Promise<string[]> {
  return invoke<unknown>("plugin:deep-link|get_current").then(linksOf);
}

/** Follows the links that arrive while the app runs, one delivery at a time. */
export function onNewUrl(handler: (links: string[]) => void): Unlisten {
  return subscribe<unknown>("deep-link://new-url", (payload) => handler(linksOf(payload)));
}
