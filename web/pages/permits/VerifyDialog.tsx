// Checking whether a permit number is valid.
import { useState } from "react";
import { ApiError } from "../../api";
import { formatDate, useLocale, type Translator } from "../../i18n";
import { TitledDialog } from "../../dialog";
import { fieldClass, primaryButtonClass } from "./formStyles";
import type { PermitCheck } from "./permitApplication";
import { checkPermit } from "./permitsApi";

type CheckState = { kind: "idle" } | { kind: "checking" } | { kind: "done"; check: PermitCheck } | { kind: "error"; key: string };

function CheckResult({ check, t }: { check: PermitCheck; t: Translator }) {
  const locale = useLocale();
  const isGood = check.valid && !check.revoked;
  const heading = check.revoked ? t("revokedPermit") : check.valid ? t("validPermit") : t("invalidPermit");
  const dateOf = (iso: string) => formatDate(iso, "numericDate", locale);
  return (
    <div className={`flex flex-col gap-1 rounded-xl border p-4 text-sm ${isGood ? "border-emerald-500/40 bg-emerald-500/10" : "border-red-500/40 bg-red-500/10"}`}>
      <p className={`font-medium ${isGood ? "text-emerald-300" : "text-red-300"}`}>{heading}</p>
      <p className="text-zinc-300">
        {t("numberLabel")} <span className="font-mono">{check.permitNumber}</span>
      </p>
      {check.issuedAt ? <p className="text-zinc-400">{t("checkIssued", { date: dateOf(check.issuedAt) })}</p> : null}
      {check.expiresAt ? <p className="text-zinc-400">{t("checkExpires", { date: dateOf(check.expiresAt) })}</p> : null}
    </div>
  );
}

export function VerifyDialog({ onClose, t }: { onClose: () => void; t: Translator }) {
  const [number, setNumber] = useState("");
  const [state, setState] = useState<CheckState>({ kind: "idle" });
  const checking = state.kind === "checking";

  const verify = () => {
    if (checking || number.trim() === "") return;
    setState({ kind: "checking" });
    checkPermit(number)
      .then((check) => setState({ kind: "done", check }))
      .catch((error: unknown) => setState({ kind: "error", key: error instanceof ApiError ? "verifyRefused" : "networkError" }));
  };

  return (
    <TitledDialog widthClassName="max-w-lg" title={t("verifyTitle")} closeLabel={t("close")} onClose={onClose}>
      <form
        className="flex gap-2"
        onSubmit={(e) => {
          e.preventDefault();
          verify();
        }}
      >
        <input value={number} onChange={(e) => setNumber(e.target.value)} placeholder={t("enterNumber")} className={fieldClass} />
        <button type="submit" disabled={checking || number.trim() === ""} className={primaryButtonClass}>
          {checking ? t("checking") : t("verify")}
        </button>
      </form>
      {state.kind === "done" ? <CheckResult check={state.check} t={t} /> : null}
      {state.kind === "error" ? (
        <p role="alert" className="text-sm text-red-400">
          {t(state.key)}
        </p>
      ) : null}
    </TitledDialog>
  );
}
