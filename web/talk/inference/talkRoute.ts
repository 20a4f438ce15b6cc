// Where a turn's mode sends it: the signed-in or the signed-out endpoint, and the provider and model
// the mode names.

export const kSignedInEndpoint = "/api/talk";
export const kSignedOutEndpoint = "/api/talk-free";

export interface TalkRoute {
  endpoint: string;
  provider?: string;
  model?: string;
}

/** Signed out there is neither provider nor model. */
export function talkRoute(mode: string, isSignedIn: boolean): TalkRoute {
  if (!isSignedIn) return { endpoint: kSignedOutEndpoint };
  if (mode === "gemini") return { endpoint: kSignedInEndpoint, provider: "google" };
  if (mode.startsWith("or:")) return { endpoint: kSignedInEndpoint, provider: "openrouter", model: mode.slice(3) };
  return { endpoint: kSignedInEndpoint, provider: "anthropic" };
}
