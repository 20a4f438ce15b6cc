// Adding an entry: the mood buttons, the note and the tags; "Saved." shows briefly after each entry.
import { useEffect, useState, type FormEvent } from "react";
import type { Translator } from "../../i18n";
import { composeEntry, kDefaultMood, kMoodLevels, type MoodEntry } from "./moodEntries";
import { moodFace } from "./moodScale";

const kSavedShownMs = 1800;

const fieldClass =
  "w-full rounded-xl border border-white/10 bg-zinc-950 px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/30 focus:outline-none";

export function MoodForm({ onAdd, t }: { onAdd: (entry: MoodEntry) => void; t: Translator }) {
  const [mood, setMood] = useState(kDefaultMood);
  const [note, setNote] = useState("");
  const [tags, setTags] = useState("");
  const [savedAt, setSavedAt] = useState<number | null>(null);

  useEffect(() => {
    if (savedAt === null) return;
    const timer = setTimeout(() => setSavedAt(null), kSavedShownMs);
    return () => clearTimeout(timer);
  }, [savedAt]);

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const now = Date.now();
    onAdd(composeEntry(now, mood, note, tags));
    setMood(kDefaultMood);
    setNote("");
    setTags("");
    setSavedAt(now);
  };

  return (
    <form onSubmit={submit} className="flex flex-col gap-4 rounded-2xl border border-white/10 bg-zinc-950/60 p-5">
      <h2 className="text-base font-medium">{t("howDoYouFeel")}</h2>
      <div className="grid grid-cols-5 gap-2">
        {kMoodLevels.map((level) => {
          const face = moodFace(level);
          const chosen = level === mood;
          return (
            <button
              key={level}
              type="button"
              aria-pressed={chosen}
              onClick={() => setMood(level)}
              className={`flex flex-col items-center gap-1 rounded-xl border px-2 py-3 text-xs transition-colors ${
                chosen ? "border-emerald-400 bg-emerald-400/10 text-white" : "border-white/10 text-zinc-400 hover:border-white/30"
              }`}
            >
              <span className="text-2xl" aria-hidden="true">
                {face.emoji}
              </span>
              {t(face.key)}
            </button>
          );
        })}
      </div>
      <label className="flex flex-col gap-1 text-xs text-zinc-400">
        {t("note")}
        <textarea
          value={note}
          onChange={(event) => setNote(event.target.value)}
          placeholder={t("notePlaceholder")}
          rows={3}
          className={fieldClass}
        />
      </label>
      <label className="flex flex-col gap-1 text-xs text-zinc-400">
        {t("tags")}
        <input value={tags} onChange={(event) => setTags(event.target.value)} placeholder={t("tagsPlaceholder")} className={fieldClass} />
      </label>
      <div className="flex items-center gap-3">
        <button type="submit" className="rounded-full bg-white px-5 py-2 text-sm font-medium text-black hover:bg-zinc-200">
          {t("addEntry")}
        </button>
        {savedAt !== null ? (
          <span role="status" className="text-sm text-emerald-400">
            {t("saved")}
          </span>
        ) : null}
      </div>
    </form>
  );
}
