// The self-custody demonstration at the top of the console: a recovery phrase and an address made on
// the spot, shown once and kept nowhere; activating only changes this page.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { primaryButtonClass, quietButtonClass } from "../../shared";
import { demoAddress, demoRecoveryPhrase } from "./recoveryPhrase";

export function SelfCustodyPanel({ provisioned }: { provisioned: boolean }) {
  const t = useTranslator("walletExtras");
  const [demo] = useState(() => ({ phrase: demoRecoveryPhrase(), address: demoAddress() }));
  const [stage, setStage] = useState<"offer" | "phrase" | "active">(provisioned ? "active" : "offer");
  const shownStage = provisioned ? "active" : stage;
  return (
    <section className="flex flex-col gap-3 rounded-3xl border border-white/10 bg-zinc-950/60 p-5">
      {shownStage === "active" ? (
        <div className="flex items-center gap-3">
          <span aria-hidden="true" className="text-2xl">
            🔐
          </span>
          <div>
            <p className="text-sm font-medium">{t("active")}</p>
            <p className="break-all font-mono text-xs text-zinc-400">{demo.address}</p>
          </div>
        </div>
      ) : shownStage === "offer" ? (
        <>
          <p className="text-sm font-medium">{t("secureTitle")}</p>
          <p className="text-xs text-zinc-400">{t("secureText")}</p>
          <button type="button" onClick={() => setStage("phrase")} className={`${quietButtonClass} self-start`}>
            {t("setUp")}
          </button>
        </>
      ) : (
        <>
          <p className="text-sm font-medium">{t("phraseTitle")}</p>
          <p className="text-xs text-zinc-400">
            {t("phraseText")} <span className="text-zinc-500">{t("demoPhrase")}</span>
          </p>
          <ol className="grid grid-cols-3 gap-2 font-mono text-xs">
            {demo.phrase.map((word, index) => (
              <li key={index} className="rounded-lg bg-white/5 px-2 py-1">{`${index + 1}. ${word}`}</li>
            ))}
          </ol>
          <button type="button" onClick={() => setStage("active")} className={`${primaryButtonClass} self-start`}>
            {t("activate")}
          </button>
        </>
      )}
    </section>
  );
}
