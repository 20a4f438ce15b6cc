// A verifiable credential for a mastered deck: earning it, or showing the one earned.
import { useState } from "react";
import { getAccessToken } from "../../../api";
import { useTranslator } from "../../../i18n";
import { credentialOutcome, credentialScore } from "./credentialOutcome";
import type { LearnDeck } from "../learnTypes";
import { issueCredential } from "../learnApi";
import { primaryButton } from "../styles";
import type { LearnState } from "../useLearn";
import { verifyUrl } from "./verifyBase";

interface CredentialPanelProps {
  deck: LearnDeck;
  learn: LearnState;
  /** learned ÷ total on a deck panel, the session's share right on a summary. */
  score: number;
  place: "deck" | "summary";
}

export function CredentialPanel({ deck, learn, score, place }: CredentialPanelProps) {
  const t = useTranslator("learn");
  const [isBusy, setBusy] = useState(false);
  const record = learn.credentials[deck.id];

  if (record?.status === "earned") {
    return (
      <div className="flex flex-col gap-1 rounded-xl border border-emerald-500/30 bg-emerald-500/10 p-4">
        <h3 className="text-sm font-medium text-emerald-300">{t("credential.earned")}</h3>
        <p className="text-sm text-zinc-300">{t("credential.earnedLine")}</p>
        {record.vcId !== "" ? (
          <>
            <p className="text-xs text-zinc-400">
              {t("credential.credentialId")}: <span className="font-mono break-all">{record.vcId}</span>
            </p>
            <a
              href={verifyUrl(record.vcId)}
              target="_blank"
              rel="noopener noreferrer"
              className="text-sm text-emerald-300 underline underline-offset-2 hover:text-emerald-200"
            >
              {t("credential.view")}
            </a>
          </>
        ) : null}
      </div>
    );
  }

  const earn = async () => {
    const now = Date.now();
    if (getAccessToken() === null) {
      await learn.setCredential(deck.id, { status: "attempted", lastOutcome: "signIn", at: now });
      return;
    }
    setBusy(true);
    const title = deck.title.trim();
    try {
      const vcId = await issueCredential({ skill: title, level: "Mastered", score: credentialScore(score), evidence: title });
      await learn.setCredential(deck.id, { status: "earned", vcId, at: Date.now() });
    } catch (error) {
      await learn.setCredential(deck.id, { status: "attempted", lastOutcome: credentialOutcome(error), at: Date.now() });
    } finally {
      setBusy(false);
    }
  };

  const outcome = record?.status === "attempted" ? record.lastOutcome : null;
  return (
    <div className="flex flex-col gap-2 rounded-xl border border-white/10 bg-white/5 p-4">
      <h3 className="text-sm font-medium">{t("credential.mastered")}</h3>
      <p className="text-sm text-zinc-400">{t(place === "deck" ? "credential.deckHint" : "credential.summaryHint")}</p>
      <div>
        <button type="button" className={primaryButton} disabled={isBusy} onClick={() => void earn()}>
          {isBusy ? t("credential.minting") : t("credential.earn")}
        </button>
      </div>
      {outcome ? (
        <p className={outcome === "comingSoon" ? "text-sm text-zinc-500" : "text-sm text-amber-400"}>{t(`credential.${outcome}`)}</p>
      ) : null}
    </div>
  );
}
