// One highlight of the brief: its type's icon and label, title and body; urgent cards are amber.
import type { Translator } from "../../i18n";
import type { BriefHighlight, HighlightType } from "./brief";

const icons: Readonly<Record<HighlightType, string>> = {
  calendar: "📅",
  reminder: "⏰",
  mission: "🎯",
  health: "❤️",
  news: "📰",
};

export function HighlightCard({ highlight, t }: { highlight: BriefHighlight; t: Translator }) {
  const tint = highlight.urgent ? "border-amber-400/40 bg-amber-400/10" : "border-white/10 bg-white/[0.03]";
  return (
    <li className={`flex flex-col gap-1 rounded-2xl border p-4 ${tint}`}>
      <div className="flex items-center gap-2 text-xs uppercase tracking-wider text-zinc-400">
        <span aria-hidden="true">{icons[highlight.type]}</span>
        <span>{t(`types.${highlight.type}`)}</span>
        {highlight.urgent ? (
          <span className="ml-auto rounded-full bg-amber-400/20 px-2 py-0.5 text-[10px] font-medium text-amber-300">
            {t("urgent")}
          </span>
        ) : null}
      </div>
      <p className="text-sm font-medium text-white">{highlight.title}</p>
      {highlight.body ? <p className="text-sm text-zinc-400">{highlight.body}</p> : null}
    </li>
  );
}
