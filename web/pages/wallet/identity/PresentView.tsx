// Presenting a credential: its code full screen for a verifier, with the identity service's verdict.
import { ModalDialog } from "../../../dialog";
import type { Translator } from "../../../i18n";
import { primaryButtonClass, QrCode, useLoad } from "../../shared";
import { isVerifiedAnswer } from "../scannedText";
import { verifyCredential } from "../walletApi";
import type { IdentityCredential } from "../walletRecords";

type Verdict = "checking" | "verified" | "awaiting" | "failed";

const verdictKeys: Readonly<Record<Verdict, string>> = {
  checking: "verdictChecking",
  verified: "verdictVerified",
  awaiting: "verdictAwaiting",
  failed: "verdictFailed",
};

export function PresentView({ t, credential, name, onDone }: { t: Translator; credential: IdentityCredential; name: string; onDone: () => void }) {
  const { load } = useLoad(
    async (): Promise<Verdict> => (isVerifiedAnswer(await verifyCredential(credential.vcId)) ? "verified" : "awaiting"),
    [credential.vcId],
  );
  const verdict: Verdict = load.kind === "ready" ? load.value : load.kind === "loading" ? "checking" : "failed";
  const verdictClass = verdict === "verified" ? "text-emerald-300" : verdict === "failed" ? "text-amber-300" : "text-zinc-400";
  return (
    <ModalDialog
      label={t("presenting")}
      onClose={onDone}
      closesOnOutside={false}
      layerClassName="z-50 bg-black/95"
      className="flex h-full w-full flex-col items-center justify-center gap-4 p-6 text-center text-white"
    >
      <p className="text-xs uppercase tracking-wider text-zinc-500">{t("presenting")}</p>
      <h2 className="text-2xl font-light">{name}</h2>
      <QrCode text={`quvo:vc:${credential.vcId}`} size={208} label={t("credentialQr", { name })} />
      <p role="status" className={`text-sm ${verdictClass}`}>
        {t(verdictKeys[verdict])}
      </p>
      <p className="max-w-sm text-xs text-zinc-500">{t("presentHint", { name })}</p>
      <button type="button" onClick={onDone} className={primaryButtonClass}>
        {t("done")}
      </button>
    </ModalDialog>
  );
}
