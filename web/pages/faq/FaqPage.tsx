// Questions and answers about Quvo, shown and handed to search engines as a "FAQPage" record.
import { useMemo } from "react";
import { useTranslator } from "../../i18n";
import { SiteHead, SitePage, TalkInvitation } from "../shared";
import { faqPairs, faqRecord } from "./faqPairs";

export default function FaqPage() {
  const t = useTranslator("faq");
  const pairs = useMemo(() => faqPairs(t), [t]);
  const records = useMemo(() => [faqRecord(pairs)], [pairs]);
  return (
    <SitePage back={t("back")}>
      <SiteHead title={t("title")} description={t("description")} path="/faq" records={records} />
      <header className="flex flex-col gap-3">
        <h1 className="text-4xl font-light tracking-tight">{t("heading")}</h1>
        <p className="text-base text-zinc-400">{t("subheading")}</p>
      </header>
      <dl className="flex flex-col divide-y divide-white/10 border-t border-white/10">
        {pairs.map(({ question, answer }) => (
          <div key={question} className="flex flex-col gap-2 py-6">
            <dt className="text-lg font-medium text-white">{question}</dt>
            <dd className="text-sm leading-relaxed text-zinc-400">{answer}</dd>
          </div>
        ))}
      </dl>
      <TalkInvitation line={t("ready")} talk={t("talk")} />
    </SitePage>
  );
}
