// The mood journal at "/wellbeing": a reflection prompt, the entry form, statistics, the wave and history.
import { useMemo, useState } from "react";
import { Helmet } from "react-helmet-async";
import { useTranslator } from "../../i18n";
import { PageColumn } from "../shared";
import { JournalHistory } from "./JournalHistory";
import { MoodForm } from "./MoodForm";
import { MoodStatsRow } from "./MoodStatsRow";
import { MoodWave } from "./MoodWave";
import { moodStats, promptIndex, waveMoods } from "./moodStats";
import { useJournal } from "./useJournal";

const kPromptCount = 15;

export default function WellbeingPage() {
  const t = useTranslator("wellbeing");
  const journal = useJournal();
  const [promptOffset, setPromptOffset] = useState(0);
  const now = journal.changedAt;
  const stats = useMemo(() => moodStats(journal.entries, now), [journal.entries, now]);
  const moods = useMemo(() => waveMoods(journal.entries), [journal.entries]);
  const prompt = t(`prompts.prompt${promptIndex(new Date(), promptOffset, kPromptCount) + 1}`);

  return (
    <PageColumn title={t("title")} subtitle={t("subtitle")}>
      <Helmet>
        <title>{`${t("title")} · Quvo`}</title>
      </Helmet>
      <section className="flex items-start justify-between gap-4 rounded-2xl border border-white/10 bg-zinc-950/60 p-5">
        <div className="flex flex-col gap-1">
          <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("reflection")}</h2>
          <p className="text-lg text-white">{prompt}</p>
        </div>
        <button
          type="button"
          aria-label={t("journalThis")}
          title={t("journalThis")}
          onClick={() => setPromptOffset((offset) => offset + 1)}
          className="rounded-full border border-white/20 px-3 py-1 text-lg text-white hover:border-white/40"
        >
          ↻
        </button>
      </section>
      <MoodForm onAdd={journal.add} t={t} />
      <MoodStatsRow stats={stats} now={now} t={t} />
      <MoodWave moods={moods} t={t} />
      <JournalHistory entries={journal.entries} now={now.getTime()} onClear={journal.clear} t={t} />
    </PageColumn>
  );
}
