// The cash tab before a wallet exists: the waiting-list panel, or the setup panel with "Create wallet".
import { Link } from "react-router";
import type { Translator } from "../../../i18n";
import { primaryButtonClass } from "../../shared";
import { NoteLine } from "../NoteLine";

const panel = "flex flex-col items-center gap-3 rounded-3xl border border-white/10 bg-zinc-950/60 p-8 text-center";

export function WaitlistPanel({ t }: { t: Translator }) {
  return (
    <section className={panel}>
      <h2 className="text-xl font-light">{t("comingTitle")}</h2>
      <p className="max-w-md text-sm text-zinc-400">{t("comingText")}</p>
      <Link to="/wallet/early-access" className={primaryButtonClass}>
        {t("joinWaitlist")}
      </Link>
    </section>
  );
}

export function SetupPanel({ t, running, error, onCreate }: { t: Translator; running: boolean; error: string | null; onCreate: () => void }) {
  return (
    <section className={panel}>
      <span aria-hidden="true" className="text-4xl">
        🔐
      </span>
      <h2 className="text-xl font-light">{t("setupTitle")}</h2>
      <p className="max-w-md text-sm text-zinc-400">{t("setupText")}</p>
      <button type="button" onClick={onCreate} disabled={running} className={primaryButtonClass}>
        {running ? t("settingUp") : t("createWallet")}
      </button>
      <NoteLine note={error === null ? null : { kind: "error", text: error }} />
    </section>
  );
}
