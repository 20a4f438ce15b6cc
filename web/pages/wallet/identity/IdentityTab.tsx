// The identity tab: the user's verifiable credentials, each presentable as a code, and the people
// connected by scanning their code.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { QrScanner, quietButtonClass } from "../../shared";
import { credentialDisplayName } from "./credentialName";
import { PresentView } from "./PresentView";
import { useIdentity } from "./useIdentity";
import type { IdentityCredential } from "../walletRecords";

const cardColours = ["bg-sky-950/70 border-sky-800/50", "bg-emerald-950/70 border-emerald-800/50", "bg-violet-950/70 border-violet-800/50", "bg-amber-950/70 border-amber-800/50"];

export function IdentityTab() {
  const t = useTranslator("wallet");
  const { credentials, connections, addScanned, remove } = useIdentity();
  const [presenting, setPresenting] = useState<IdentityCredential | null>(null);
  const [scanning, setScanning] = useState(false);

  return (
    <div className="flex flex-col gap-6">
      <p className="text-sm text-zinc-400">{t("identityIntro")}</p>
      <section className="flex flex-col gap-3">
        <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("credentials")}</h2>
        {credentials === null ? (
          <p className="text-sm text-zinc-500">{t("loadingCredentials")}</p>
        ) : credentials.length === 0 ? (
          <div className="rounded-2xl border border-dashed border-white/10 p-5 text-center">
            <p className="text-sm">{t("noCredentials")}</p>
            <p className="text-xs text-zinc-500">{t("noCredentialsHint")}</p>
          </div>
        ) : (
          <ul className="flex flex-col gap-3">
            {credentials.map((credential, index) => {
              const name = credentialDisplayName(credential.vcType);
              return (
                <li key={credential.id || credential.vcId} className={`flex flex-col gap-2 rounded-2xl border p-4 ${cardColours[index % cardColours.length]}`}>
                  <div className="flex items-start justify-between gap-3">
                    <div>
                      <p className="text-lg font-light">{name}</p>
                      <p className="text-xs text-zinc-400">{t("issuer")}</p>
                    </div>
                    <span className="rounded-full bg-white/10 px-2 py-0.5 text-xs">{t("issued")}</span>
                  </div>
                  <p className="break-all font-mono text-xs text-zinc-500">{credential.vcId}</p>
                  <button type="button" onClick={() => setPresenting(credential)} className={`${quietButtonClass} self-start`}>
                    {t("present")}
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </section>
      <section className="flex flex-col gap-3">
        <div className="flex items-center justify-between">
          <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("connections")}</h2>
          <button type="button" onClick={() => setScanning(true)} className={quietButtonClass}>
            {t("scan")}
          </button>
        </div>
        {connections.length === 0 ? (
          <div className="rounded-2xl border border-dashed border-white/10 p-5 text-center">
            <p className="text-sm">{t("noConnections")}</p>
            <p className="text-xs text-zinc-500">{t("noConnectionsHint")}</p>
          </div>
        ) : (
          <ul className="flex flex-col divide-y divide-white/5">
            {connections.map((connection) => (
              <li key={connection.id} className="flex items-center gap-3 py-2">
                <span aria-hidden="true" className="flex h-9 w-9 items-center justify-center rounded-full bg-white/10 text-sm">
                  {connection.name.slice(0, 1).toUpperCase()}
                </span>
                <span className="flex-1 text-sm">
                  <span className="block">{connection.verified ? `${connection.name} ✓` : connection.name}</span>
                  {connection.handle ? <span className="block text-xs text-zinc-500">{connection.handle}</span> : null}
                </span>
                <button type="button" onClick={() => remove(connection.id)} className="text-xs text-zinc-500 hover:text-red-300">
                  {t("remove")}
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>
      {presenting !== null ? (
        <PresentView t={t} credential={presenting} name={credentialDisplayName(presenting.vcType)} onDone={() => setPresenting(null)} />
      ) : null}
      {scanning ? (
        <QrScanner
          onResult={(text) => {
            setScanning(false);
            addScanned(text);
          }}
          onCancel={() => setScanning(false)}
        />
      ) : null}
    </div>
  );
}
