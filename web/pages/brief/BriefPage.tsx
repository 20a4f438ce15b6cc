// The daily brief at "/brief": greeting, summary and highlight cards, or the way to make one.
import { formatDate, useLocale, useTranslator, type Translator } from "../../i18n";
import { EmptyState, PageColumn, Placeholder, SignInPrompt } from "../shared";
import type { Brief } from "./brief";
import { HighlightCard } from "./HighlightCard";
import { useBrief } from "./useBrief";

function GenerateButton({ generating, onClick, t }: { generating: boolean; onClick: () => void; t: Translator }) {
  return (
    <button
      type="button"
      onClick={onClick}
      disabled={generating}
      className="self-start rounded-full border border-white/20 px-5 py-2 text-sm text-white transition-colors hover:border-white/40 disabled:opacity-50"
    >
      {generating ? t("generating") : t("generateNew")}
    </button>
  );
}

function ShownBrief({ brief, generating, generate, t }: { brief: Brief; generating: boolean; generate: () => void; t: Translator }) {
  const locale = useLocale();
  const today = formatDate(new Date(), "weekdayDate", locale);
  return (
    <>
      <header className="flex flex-col gap-1">
        <p className="text-xs uppercase tracking-wider text-zinc-500">{today}</p>
        <h1 className="text-3xl font-light tracking-tight">{brief.greeting || t("greetingFallback")}</h1>
        {brief.weatherLine ? <p className="text-sm text-amber-300">{brief.weatherLine}</p> : null}
      </header>
      <section className="flex flex-col gap-2">
        <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("summary")}</h2>
        <p className="text-base leading-relaxed text-zinc-200">{brief.summary}</p>
      </section>
      {brief.highlights.length > 0 ? (
        <section className="flex flex-col gap-3">
          <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("highlights")}</h2>
          <ul className="grid gap-3 sm:grid-cols-2">
            {brief.highlights.map((highlight, index) => (
              <HighlightCard key={index} highlight={highlight} t={t} />
            ))}
          </ul>
        </section>
      ) : null}
      <GenerateButton generating={generating} onClick={generate} t={t} />
    </>
  );
}

function NoBrief({ generating, generate, t }: { generating: boolean; generate: () => void; t: Translator }) {
  return (
    <PageColumn>
      <EmptyState
        title={t("emptyTitle")}
        description={t("emptyDescription")}
        action={{ label: generating ? t("generating") : t("generate"), onClick: generate }}
      />
    </PageColumn>
  );
}

export default function BriefPage() {
  const t = useTranslator("brief");
  const { state, generating, generate } = useBrief();

  switch (state.kind) {
    case "signedOut":
      return <SignInPrompt t={t} textKey="signedOut" />;
    case "loading":
      return (
        <PageColumn>
          <div role="status" aria-label={t("loading")} className="grid gap-3 sm:grid-cols-2">
            <Placeholder className="h-32 sm:col-span-2" />
            <Placeholder className="h-20" />
            <Placeholder className="h-20" />
            <Placeholder className="h-20" />
            <Placeholder className="h-20" />
          </div>
        </PageColumn>
      );
    case "failed":
      return <NoBrief generating={generating} generate={generate} t={t} />;
    case "ready":
      return state.value === null ? (
        <NoBrief generating={generating} generate={generate} t={t} />
      ) : (
        <PageColumn>
          <ShownBrief brief={state.value} generating={generating} generate={generate} t={t} />
        </PageColumn>
      );
  }
}
