// The wallet's waiting list at "/wallet/early-access", for countries the cash wallet has not reached.
import { useEffect, useState, type FormEvent } from "react";
import { Helmet } from "react-helmet-async";
import { flagOf } from "../../civic";
import { useTranslator } from "../../i18n";
import { PageColumn, primaryButtonClass } from "../shared";
import { earlyAccessProblem, useEarlyAccess } from "./earlyAccess";
import { NoteLine } from "./NoteLine";
import { joinWaitlist } from "./walletApi";
import { reportFailure } from "../../logging";

const field = "w-full rounded-xl border border-white/15 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/40 focus:outline-none";

export default function EarlyAccessPage() {
  const t = useTranslator("walletWaitlist");
  const { countries, start } = useEarlyAccess();
  const [email, setEmail] = useState("");
  const [country, setCountry] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [joining, setJoining] = useState(false);
  const [joined, setJoined] = useState(false);

  // The prefill arrives once; what the user typed meanwhile stays.
  useEffect(() => {
    if (start === null) return;
    setEmail((typed) => typed || start.email);
    setCountry((chosen) => chosen || start.country);
  }, [start]);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const trimmed = email.trim();
    const problem = earlyAccessProblem(trimmed, country);
    if (problem !== null) {
      setError(t(problem));
      return;
    }
    const region = countries.find((entry) => entry.isoCode === country)?.name ?? country;
    setJoining(true);
    setError(null);
    joinWaitlist(trimmed, region)
      .then(() => setJoined(true))
      .catch((error: unknown) => {
        reportFailure("EarlyAccessPage: joinWaitlist", error);
        setError(t("failed"));
      })
      .finally(() => setJoining(false));
  };

  return (
    <PageColumn>
      <Helmet>
        <title>{t("pageTitle")}</title>
      </Helmet>
      <section className="mx-auto flex w-full max-w-md flex-col gap-6">
        <div className="flex flex-col gap-2 text-center">
          <h1 className="text-3xl font-light tracking-tight">{t("heading")}</h1>
          <p className="text-sm text-zinc-400">{t("intro")}</p>
        </div>
        {joined ? (
          <p role="status" className="rounded-2xl border border-emerald-700/40 bg-emerald-950/40 p-5 text-center text-emerald-200">
            {t("joined")}
          </p>
        ) : (
          <form onSubmit={submit} noValidate className="flex flex-col gap-3">
            <input type="email" value={email} onChange={(event) => setEmail(event.target.value)} placeholder="you@example.com" aria-label={t("email")} className={field} />
            <select value={country} onChange={(event) => setCountry(event.target.value)} aria-label={t("country")} className={field}>
              <option value="">{t("selectCountry")}</option>
              {countries.map((entry) => (
                <option key={entry.isoCode} value={entry.isoCode}>
                  {`${flagOf(entry.isoCode)} ${entry.name}`}
                </option>
              ))}
            </select>
            <button type="submit" disabled={joining} className={primaryButtonClass}>
              {joining ? t("joining") : t("submit")}
            </button>
            <NoteLine note={error === null ? null : { kind: "error", text: error }} />
          </form>
        )}
        <p className="text-center text-xs text-zinc-600">{t("footnote")}</p>
      </section>
    </PageColumn>
  );
}
