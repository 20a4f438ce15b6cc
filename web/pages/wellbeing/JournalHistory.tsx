// Every entry with its face, label, age, note and tags; the journal can be cleared after a confirm.
import { useConfirm } from "../../dialog";
import type { Translator } from "../../i18n";
import { bestEffort } from "../../logging";
import { EmptyState, elapsedSince } from "../shared";
import type { MoodEntry } from "./moodEntries";
import { moodFace } from "./moodScale";

function age(ts: number, now: number, t: Translator): string {
  const { unit, value } = elapsedSince(ts, now);
  if (unit === "seconds") return t("justNow");
  return t(unit === "minutes" ? "minutesAgo" : unit === "hours" ? "hoursAgo" : "daysAgo", { n: value });
}

export function JournalHistory({ entries, now, onClear, t }: { entries: readonly MoodEntry[]; now: number; onClear: () => void; t: Translator }) {
  const confirm = useConfirm();
  const clear = async () => {
    if (await confirm.ask(t("clearConfirm"))) onClear();
  };
  return (
    <section className="flex flex-col gap-3">
      {confirm.dialog}
      <div className="flex items-center justify-between">
        <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("history")}</h2>
        {entries.length > 0 ? (
          <button type="button" onClick={() => bestEffort(clear(), "clearing the journal")} className="text-xs text-zinc-400 hover:text-red-400">
            {t("clear")}
          </button>
        ) : null}
      </div>
      {entries.length === 0 ? (
        <EmptyState title={t("emptyTitle")} description={t("emptyDescription")} />
      ) : (
        <ul className="flex flex-col gap-2">
          {entries.map((entry, index) => {
            const face = moodFace(entry.mood);
            return (
              <li key={`${entry.ts}-${index}`} className="flex gap-3 rounded-2xl border border-white/10 bg-zinc-950/60 p-4">
                <span className="text-2xl" aria-hidden="true">
                  {face.emoji}
                </span>
                <div className="flex min-w-0 flex-1 flex-col gap-1">
                  <div className="flex items-baseline justify-between gap-2">
                    <span className="text-sm text-white">{t(face.key)}</span>
                    <span className="text-xs text-zinc-500">{age(entry.ts, now, t)}</span>
                  </div>
                  {entry.note ? <p className="text-sm break-words text-zinc-300">{entry.note}</p> : null}
                  {entry.tags ? (
                    <div className="flex flex-wrap gap-1">
                      {entry.tags.map((tag) => (
                        <span key={tag} className="rounded-full bg-white/10 px-2 py-0.5 text-xs text-zinc-300">
                          {tag}
                        </span>
                      ))}
                    </div>
                  ) : null}
                </div>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
