// The connections page at "/connect": the outside accounts the assistant can act on, connected or
// disconnected here, and the tools that need no account.
import { useTranslator } from "../../i18n";
import { LoadFailure, PageColumn, Placeholder, SignInPrompt } from "../shared";
import { BuiltInTools } from "./BuiltInTools";
import { notConnected } from "./connectionStatus";
import { ProviderCard } from "./ProviderCard";
import { integrationProviders } from "./providers";
import { useConnections, type ConnectionsView } from "./useConnections";

const kPlaceholderCount = 6;
const kNothingKnown: ConnectionsView = { authorizationUrls: {}, statuses: {} };

export function ConnectPage() {
  const t = useTranslator("connect");
  const { signedIn, view: load, disconnecting, disconnectFailed, disconnect, retry } = useConnections();

  if (!signedIn) return <SignInPrompt t={t} textKey="signedOut" />;
  const view = load.kind === "ready" ? load.value : kNothingKnown;
  const connectedCount = Object.values(view.statuses).filter((status) => status.connected).length;
  return (
    <PageColumn title={t("title")}>
      {load.kind === "loading" ? (
        <div role="status" aria-label={t("loading")} className="flex flex-col gap-3">
          {Array.from({ length: kPlaceholderCount }, (_, index) => (
            <Placeholder key={index} className="h-28" />
          ))}
        </div>
      ) : load.kind === "failed" ? (
        <LoadFailure message={t("loadFailed")} onRetry={retry} />
      ) : (
        <div className="flex flex-col gap-3">
          {connectedCount > 0 ? <p className="text-sm text-zinc-400">{t("connectedCount", { count: connectedCount })}</p> : null}
          <ul className="flex flex-col gap-3">
            {integrationProviders.map((provider) => (
              <ProviderCard
                key={provider.id}
                provider={provider}
                status={view.statuses[provider.id] ?? notConnected}
                authorizationUrl={view.authorizationUrls[provider.id]}
                isDisconnecting={disconnecting === provider.id}
                disconnectFailed={disconnectFailed === provider.id}
                onDisconnect={() => disconnect(provider.id)}
                t={t}
              />
            ))}
          </ul>
        </div>
      )}
      <BuiltInTools t={t} />
      <p className="text-xs text-zinc-500">{t("footnote")}</p>
    </PageColumn>
  );
}
