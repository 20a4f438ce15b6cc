// One outside account on the connections page: its mark, name, account badge, tagline, permission
// chips and the one action that fits (disconnect, connect, or not offered yet).
import type { MouseEvent } from "react";
import type { Translator } from "../../i18n";
import { quietButtonClass } from "../shared";
import { BrandIcon } from "./BrandIcon";
import type { ConnectionStatus } from "./connectionStatus";
import { openProviderSite } from "./providerSite";
import { providerTextKeys, type IntegrationProvider } from "./providers";
import { issueReturnState, withReturnState } from "./returnState";

export interface ProviderCardProps {
  provider: IntegrationProvider;
  status: ConnectionStatus;
  authorizationUrl: string | undefined;
  isDisconnecting: boolean;
  disconnectFailed: boolean;
  onDisconnect: () => void;
  t: Translator;
}

// Each opening carries a fresh state, which the provider's return must bring back to be exchanged.
function openAuthorization(event: MouseEvent<HTMLAnchorElement>, url: string, provider: string): void {
  event.preventDefault();
  openProviderSite(withReturnState(url, issueReturnState(provider)));
}

function Action({ provider, status, authorizationUrl, isDisconnecting, onDisconnect, t }: ProviderCardProps) {
  if (status.connected) {
    return (
      <button type="button" onClick={onDisconnect} disabled={isDisconnecting} className={quietButtonClass}>
        {isDisconnecting ? t("working") : t("disconnect")}
      </button>
    );
  }
  if (authorizationUrl !== undefined) {
    return (
      <a
        href={authorizationUrl}
        onClick={(event) => openAuthorization(event, authorizationUrl, provider.id)}
        className="rounded-full bg-white px-4 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200"
      >
        {t("connect")}
      </a>
    );
  }
  return <span className="px-2 py-2 text-xs text-zinc-500">{t("comingSoon")}</span>;
}

export function ProviderCard(props: ProviderCardProps) {
  const { provider, status, disconnectFailed, t } = props;
  const keys = providerTextKeys(provider.id);
  return (
    <li className="flex flex-col gap-3 rounded-2xl border border-white/10 bg-zinc-950 p-5">
      <div className="flex items-start gap-4">
        <BrandIcon id={provider.id} name={provider.name} dimmed={!status.connected} />
        <div className="flex min-w-0 flex-1 flex-col gap-1">
          <div className="flex flex-wrap items-center gap-2">
            <h2 className="text-base font-medium text-white">{provider.name}</h2>
            {status.connected ? (
              <span className="max-w-full truncate rounded-full bg-emerald-500/15 px-2 py-0.5 text-xs text-emerald-300">
                {status.account ?? t("connected")}
              </span>
            ) : null}
          </div>
          <p className="text-sm text-zinc-400">{t(keys.tagline)}</p>
        </div>
        <Action {...props} />
      </div>
      <ul className="flex flex-wrap gap-2 pl-15">
        {keys.chips.map((chip) => (
          <li key={chip} className="rounded-full border border-white/10 px-2.5 py-0.5 text-xs text-zinc-400">
            {t(chip)}
          </li>
        ))}
      </ul>
      {disconnectFailed ? (
        <p role="alert" className="pl-15 text-xs text-red-300">
          {t("disconnectFailed")}
        </p>
      ) : null}
    </li>
  );
}
