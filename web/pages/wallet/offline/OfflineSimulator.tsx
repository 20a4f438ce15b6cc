// The offline-payment simulator: pick a party, load its purse, go offline, pay, and reconcile.
import { useState } from "react";
import { useLocale, useTranslator } from "../../../i18n";
import { quietButtonClass } from "../../shared";
import { formatUsd } from "../amounts";
import { doubleSpend, loadPurse, offlinePayment, payOffline, purseLoad, reconcile, toggleOnline, type SimEvent } from "./offlineSim";
import { useOfflineSim } from "./useOfflineSim";

const shownLog = 12;
const smallButton = "rounded-xl border border-white/15 px-3 py-1.5 text-xs hover:border-white/40 disabled:opacity-40";

export function OfflineSimulator({ onBack }: { onBack: () => void }) {
  const t = useTranslator("walletOfflineSim");
  const locale = useLocale();
  const { state, step } = useOfflineSim();
  const [acting, setActing] = useState("You");
  const money = (amount: number) => formatUsd(amount, locale);

  const line = (event: SimEvent) => {
    const params = { ...event.params };
    if (typeof params.amount === "number") params.amount = money(params.amount);
    if (event.key === "paid" || event.key === "paidReused") {
      params.reused = event.key === "paidReused" ? t("reused") : "";
      params.sig = params.sigValid === "valid" ? t("sigValid") : t("sigInvalid");
      return t("paid", params);
    }
    return t(event.key, params);
  };

  const party = state?.parties.find((candidate) => candidate.name === acting);
  const others = state?.parties.filter((candidate) => candidate.name !== acting) ?? [];
  return (
    <div className="flex flex-col gap-4">
      <button type="button" onClick={onBack} className="self-start text-sm text-zinc-400 hover:text-white">
        {`← ${t("back")}`}
      </button>
      <div>
        <p className="text-sm font-medium">{t("title")}</p>
        <p className="text-xs text-zinc-400">{t("intro")}</p>
      </div>
      {state === null || party === undefined ? (
        <p role="status" className="text-sm text-zinc-500">
          {t("provisioning")}
        </p>
      ) : (
        <>
          <div className="flex flex-wrap gap-2">
            {state.parties.map((candidate) => (
              <button
                key={candidate.name}
                type="button"
                onClick={() => setActing(candidate.name)}
                aria-pressed={candidate.name === acting}
                className={`rounded-xl border px-3 py-2 text-sm ${candidate.name === acting ? "border-white/40 bg-white/5" : "border-white/10 text-zinc-400"}`}
              >
                {`${candidate.name} · ${candidate.online ? t("online") : t("offline")}`}
              </button>
            ))}
          </div>
          <section className="flex flex-col gap-3 rounded-3xl border border-white/10 p-5">
            <p className="text-3xl font-light">{money(party.balance)}</p>
            <p className="text-sm text-zinc-400">
              {`${t("purse")} ${money(party.earmarked)}`} {party.earmarked > 0 ? <span className="text-amber-300">{t("locked")}</span> : null}
            </p>
            <button type="button" onClick={() => step((current) => toggleOnline(current, party.name))} className={`${quietButtonClass} self-start`}>
              {party.online ? t("goOffline") : t("goOnline")}
            </button>
            <button type="button" disabled={!party.online || party.balance < purseLoad} onClick={() => step((current) => loadPurse(current, party.name))} className={`${smallButton} self-start`}>
              {t("loadPurse", { amount: money(purseLoad) })}
            </button>
            <p className="text-xs uppercase tracking-wider text-zinc-500">{t("payOffline", { unit: money(offlinePayment) })}</p>
            <div className="flex flex-wrap gap-2">
              {others.map((other) => (
                <button key={other.name} type="button" disabled={party.earmarked < offlinePayment} onClick={() => step((current) => payOffline(current, party.name, [{ to: other.name }]))} className={smallButton}>
                  {t("pay", { name: other.name, amount: money(offlinePayment) })}
                </button>
              ))}
            </div>
            {others.length >= 2 ? (
              <button type="button" disabled={party.earmarked < offlinePayment} onClick={() => step((current) => doubleSpend(current, party.name))} className={`${smallButton} self-start border-amber-700/60 text-amber-200`}>
                {t("doubleSpend")}
              </button>
            ) : null}
            {party.held.length > 0 ? (
              <>
                <button type="button" onClick={() => step((current) => reconcile(current, party.name))} className={`${smallButton} self-start`}>
                  {t("reconcile", { count: party.held.length })}
                </button>
                <p className="text-xs uppercase tracking-wider text-zinc-500">{t("held")}</p>
                <ul className="flex flex-col gap-1 text-xs">
                  {party.held.map((note) => (
                    <li key={`${note.from}-${note.counter}-${note.nonce}`} className="flex flex-wrap gap-2 rounded-lg bg-white/5 px-2 py-1">
                      <span>{money(note.amount)}</span>
                      <span className="text-zinc-400">{t("from", { from: note.from })}</span>
                      <span className="text-zinc-400">{`${t("counter")} ${note.counter}`}</span>
                      <span className={note.verified ? "text-emerald-300" : "text-red-300"}>{note.verified ? t("sigOk") : t("sigBad")}</span>
                      <span className="text-amber-300">{t("pending")}</span>
                    </li>
                  ))}
                </ul>
              </>
            ) : null}
          </section>
          <section className="flex flex-col gap-2">
            <h3 className="text-xs uppercase tracking-wider text-zinc-500">{t("log")}</h3>
            {state.log.length === 0 ? (
              <p className="text-sm text-zinc-500">{t("logEmpty")}</p>
            ) : (
              <ol className="flex flex-col gap-1 font-mono text-xs text-zinc-300">
                {state.log.slice(0, shownLog).map((event, index) => (
                  <li key={state.log.length - index}>{line(event)}</li>
                ))}
              </ol>
            )}
          </section>
        </>
      )}
    </div>
  );
}
