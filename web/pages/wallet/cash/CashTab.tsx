// The cash tab: waiting list, setup, or the ready wallet with its balance, actions and activity; a
// provisioning call that failed says so, with a way to try again, rather than showing the waiting list;
// one that failed because the session ended says that instead.
import { useState } from "react";
import { useSessionRefused } from "../../../api";
import { useLocale, useTranslator } from "../../../i18n";
import { LoadFailure, Placeholder } from "../../shared";
import { ActivityList } from "./ActivityList";
import { formatUsd } from "../amounts";
import { SetupPanel, WaitlistPanel } from "./CashIntro";
import { NoteLine } from "../NoteLine";
import { ReceivePanel } from "./ReceivePanel";
import { SendPanel } from "./SendPanel";
import { SignedOutPanel } from "./SignedOutPanel";
import { useCashWallet } from "./useCashWallet";
import { challengeIncomplete, missingFields } from "./walletChallenge";
import { sdkLoadFailed } from "./walletSdk";

// The wallet's own failures read in the user's language; a server's or the SDK's message shows as it came.
const ownErrors: Readonly<Record<string, string>> = {
  [sdkLoadFailed]: "sdkFailed",
  [challengeIncomplete]: "setupIncomplete",
  [missingFields]: "challengeMissing",
};

type Panel = "send" | "receive";

const actionButton = "flex flex-1 flex-col items-center gap-1 rounded-2xl border px-3 py-3 text-sm transition-colors disabled:opacity-40";

export function CashTab() {
  const t = useTranslator("cashWallet");
  const locale = useLocale();
  const wallet = useCashWallet({
    sendUnavailable: t("sendUnavailable"),
    sendFailed: t("sendFailed"),
    topUpUnavailable: t("topUpUnavailable"),
    topUpFailed: t("topUpFailed"),
  });
  const [panel, setPanel] = useState<Panel>("receive");
  const { isRefused } = useSessionRefused();
  const shown = (message: string) => {
    const key = ownErrors[message];
    return key === undefined ? message : t(key);
  };
  const send = (to: string, amount: string) => wallet.send(to, amount).then((outcome) => (outcome === "sent" ? outcome : shown(outcome)));

  const body = (() => {
    switch (wallet.state) {
      case "loading":
        return (
          <div role="status" aria-label={t("loading")}>
            <Placeholder className="h-40" />
          </div>
        );
      case "failed":
        // A load refused because the session ended is no unreachable wallet: a retry would be refused too.
        if (isRefused) return <SignedOutPanel />;
        return <LoadFailure message={t("loadFailed")} onRetry={wallet.retry} />;
      case "waitlist":
        return <WaitlistPanel t={t} />;
      case "setup":
        return <SetupPanel t={t} running={wallet.settingUp} error={wallet.setupError === null ? null : shown(wallet.setupError)} onCreate={wallet.setUp} />;
      case "ready": {
        const balance = wallet.summary?.usdc ?? 0;
        const choice = (id: Panel) => `${actionButton} ${panel === id ? "border-white/40 bg-white/5" : "border-white/10 hover:border-white/30"}`;
        return (
          <>
            <section className="flex flex-col gap-1 rounded-3xl border border-white/10 bg-gradient-to-br from-sky-950/60 to-zinc-950 p-6">
              <span className="text-xs uppercase tracking-wider text-zinc-400">{t("balanceLabel")}</span>
              <span className="text-4xl font-light">{wallet.summary === null ? "…" : formatUsd(balance, locale)}</span>
              <span className="text-xs text-zinc-500">{`${wallet.chain.label} · USDC`}</span>
            </section>
            <div className="flex gap-3">
              <button type="button" onClick={() => setPanel("send")} className={choice("send")} aria-pressed={panel === "send"}>
                <span aria-hidden="true">↑</span>
                {t("send")}
              </button>
              <button type="button" onClick={() => setPanel("receive")} className={choice("receive")} aria-pressed={panel === "receive"}>
                <span aria-hidden="true">↓</span>
                {t("receive")}
              </button>
              <button type="button" onClick={wallet.addMoney} disabled={wallet.openingTopUp} className={`${actionButton} border-white/10 hover:border-white/30`}>
                <span aria-hidden="true">+</span>
                {wallet.openingTopUp ? t("opening") : t("addMoney")}
              </button>
            </div>
            <NoteLine note={wallet.topUpNote} infoClass="text-zinc-400" />
            <section className="rounded-3xl border border-white/10 p-5">
              {panel === "send" ? (
                <SendPanel t={t} balance={wallet.summary?.usdc ?? null} send={send} />
              ) : (
                <ReceivePanel t={t} address={wallet.address} chainLabel={wallet.chain.label} />
              )}
            </section>
            <ActivityList t={t} transactions={wallet.summary?.transactions ?? null} loading={wallet.summaryLoading || wallet.summary === null} />
          </>
        );
      }
    }
  })();

  return (
    <div className="flex flex-col gap-5">
      {body}
      <p className="text-center text-xs text-zinc-600">{t("footer")}</p>
    </div>
  );
}
