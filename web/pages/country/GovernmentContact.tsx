// The closing invitation to government representatives, with the maker's contact address when it is set.
import { useTranslator } from "../../i18n";

export function GovernmentContact({ address }: { address: string }) {
  const t = useTranslator("countryDashboard");
  return (
    <section className="flex flex-col items-start gap-3 rounded-2xl border border-white/10 bg-zinc-950 p-6">
      <h2 className="text-lg font-light">{t("governmentHeading")}</h2>
      <p className="text-sm text-zinc-400">{t("governmentText")}</p>
      {address ? (
        <a
          href={`mailto:${address}`}
          className="rounded-full bg-white px-5 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200"
        >
          {t("contactUs")}
        </a>
      ) : null}
    </section>
  );
}
