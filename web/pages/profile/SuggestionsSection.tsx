// "From your conversations": what the assistant learned, offered to add with one press.
import { useTranslator } from "../../i18n";
import { sectionHeadingClass } from "./profileStyles";
import type { Suggestion } from "./suggestions";

export function SuggestionsSection({
  suggestions,
  onAdd,
  onDismiss,
}: {
  suggestions: readonly Suggestion[];
  onAdd: (suggestion: Suggestion) => void;
  onDismiss: (suggestion: Suggestion) => void;
}) {
  const t = useTranslator("profile");
  if (suggestions.length === 0) return null;
  return (
    <section className="flex flex-col gap-3 rounded-2xl border border-violet-400/20 bg-violet-400/5 p-4">
      <h2 className={sectionHeadingClass}>{t("suggestions.title")}</h2>
      <ul className="flex flex-col gap-2">
        {suggestions.map((suggestion) => (
          <li key={suggestion.id} className="flex items-center justify-between gap-3">
            <span className="min-w-0 text-sm text-zinc-200">
              <span className="text-zinc-400">{t(`suggestions.${suggestion.kind}`)}: </span>
              {suggestion.value}
            </span>
            <span className="flex shrink-0 gap-2">
              <button type="button" onClick={() => onAdd(suggestion)} className="rounded-full bg-white px-3 py-1 text-xs font-medium text-black hover:bg-zinc-200">
                {t("add")}
              </button>
              <button type="button" onClick={() => onDismiss(suggestion)} className="rounded-full border border-white/15 px-3 py-1 text-xs text-zinc-300 hover:text-white">
                {t("suggestions.dismiss")}
              </button>
            </span>
          </li>
        ))}
      </ul>
    </section>
  );
}
