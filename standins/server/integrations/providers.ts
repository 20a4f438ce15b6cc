// The outside accounts the stand-in plays: what each consent page asks for, and the account text
// the provider reports once connected (Google an address, GitHub a login, the others a name).
import type { User } from "../auth/state";

export interface PlayedProvider {
  id: string;
  name: string;
  asks: string[];
  /** The account of the connection this provider's code completes (Gmail and Drive are Google's). */
  account: string;
}

const providers: PlayedProvider[] = [
  { id: "google", name: "Google", asks: ["Read your Gmail inbox", "Search your email", "Create documents in Drive"], account: "google" },
  { id: "notion", name: "Notion", asks: ["Search your workspace", "Read pages", "Create pages"], account: "notion" },
  { id: "microsoft", name: "Microsoft", asks: ["Read your Outlook mail", "Save files to OneDrive"], account: "microsoft" },
  { id: "linear", name: "Linear", asks: ["Read and create issues"], account: "linear" },
  { id: "github", name: "GitHub", asks: ["Read your repositories", "Read issues and pull requests"], account: "github" },
  { id: "slack", name: "Slack", asks: ["Read channels", "Send messages as you"], account: "slack" },
  { id: "todoist", name: "Todoist", asks: ["Read, create and complete tasks"], account: "todoist" },
  { id: "spotify", name: "Spotify", asks: ["Control playback", "Search the catalogue"], account: "spotify" },
  { id: "strava", name: "Strava", asks: ["Read your activities and stats"], account: "strava" },
  { id: "gmail", name: "Google", asks: ["Read your Gmail inbox"], account: "google" },
  { id: "drive", name: "Google", asks: ["Create documents in Drive"], account: "google" },
];

// The stand-in has no Strava app registered: the page offers it as coming soon.
const kWithoutApp = new Set(["strava"]);

/** The accounts the connections page lists (the status and disconnect paths). */
export const connectionIds = new Set(providers.filter((p) => p.id === p.account).map((p) => p.id));

export function playedProvider(id: string): PlayedProvider | undefined {
  return providers.find((provider) => provider.id === id);
}

/** The providers the connections page can start an authorization for. */
export function authorizableProviders(): PlayedProvider[] {
  return providers.filter((provider) => connectionIds.has(provider.id) && !kWithoutApp.has(provider.id));
}

function handleOf(user: User): string {
  const name = `${user.firstName}${user.lastName}`.toLowerCase().replace(/[^a-z0-9]/g, "");
  return name === "" ? `quvo-user-${user.id.replace(/\D/g, "")}` : name;
}

/** What the provider reports for the account this user connected. */
export function accountOf(account: string, user: User): Record<string, string> {
  const fullName = `${user.firstName} ${user.lastName}`.trim() || "Stand-in user";
  if (account === "google") return { display: user.email ?? `${handleOf(user)}@gmail.com` };
  if (account === "github") return { login: handleOf(user) };
  return { display_name: fullName };
}
