// The outside accounts the assistant can act on, in the order the connections page lists them.

export type ProviderCategory = "productivity" | "dev" | "communication" | "music";

export interface IntegrationProvider {
  id: string;
  name: string;
  category: ProviderCategory;
  statusPath: string;
}

function provider(id: string, name: string, category: ProviderCategory): IntegrationProvider {
  return { id, name, category, statusPath: `/api/integrations/${id}/status` };
}

export const integrationProviders: readonly IntegrationProvider[] = [
  provider("google", "Gmail + Drive", "productivity"),
  provider("notion", "Notion", "productivity"),
  provider("microsoft", "Microsoft 365", "productivity"),
  provider("linear", "Linear", "dev"),
  provider("github", "GitHub", "dev"),
  provider("slack", "Slack", "communication"),
  provider("todoist", "Todoist", "productivity"),
  provider("spotify", "Spotify", "music"),
  provider("strava", "Strava", "productivity"),
];

/** The keys of a provider's tagline and its three permission chips in the "connect" texts. */
export function providerTextKeys(id: string): { tagline: string; chips: string[] } {
  return { tagline: `${id}Tagline`, chips: [0, 1, 2].map((index) => `${id}Scope${index}`) };
}
