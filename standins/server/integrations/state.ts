// Kept between requests for this area: connected outside accounts.

// An outside account a user connected (an authorization code or a bank link handed over), with the
// account text the provider reports for it.
export interface IntegrationLink {
  userId: string;
  provider: string;
  account: Record<string, string>;
  connectedAt: string;
}

export interface IntegrationsState {
  integrations: IntegrationLink[];
}

export function emptyIntegrationsState(): IntegrationsState {
  return {
    integrations: [],
  };
}
