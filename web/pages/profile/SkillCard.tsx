// The card of the skill chosen on the wheel: what it is, why it matters to this person, and what
// they can do with it.
import { useTranslator } from "../../i18n";
import { categoryNamed, SKILL_DESCRIPTIONS, useSkillLabels } from "../shared/skills";
import { primaryButtonClass, quietButtonClass } from "./profileStyles";
import type { ContextLine } from "./skillContext";

export interface SkillCardProps {
  name: string;
  category: string;
  lines: readonly ContextLine[];
  isOwned: boolean;
  onAdd: () => void;
  onEdit: () => void;
  onRemove: () => void;
  onClose: () => void;
}

export function SkillCard({ name, category, lines, isOwned, onAdd, onEdit, onRemove, onClose }: SkillCardProps) {
  const t = useTranslator("profile");
  const { skillLabel, categoryLabel } = useSkillLabels();
  const lineText = (line: ContextLine) => {
    switch (line.kind) {
      case "goal":
        return t("card.goal", { goal: line.goal });
      case "field":
        return t("card.field", { field: line.field });
      case "others":
        return t("card.others", { count: line.count, category: categoryLabel(category) });
      case "mentioned":
        return t("card.mentioned");
    }
  };
  return (
    <div role="region" aria-label={skillLabel(name)} className="flex flex-col gap-3 rounded-2xl border border-white/10 bg-zinc-950 p-5">
      <div className="flex items-start justify-between gap-3">
        <div className="flex flex-col gap-1">
          <span className="flex items-center gap-2 text-xs text-zinc-400">
            <span className="h-2 w-2 rounded-full" style={{ backgroundColor: categoryNamed(category)?.color ?? "#a1a1aa" }} />
            {categoryLabel(category)}
          </span>
          <h3 className="text-lg font-medium text-white">{skillLabel(name)}</h3>
        </div>
        <button type="button" onClick={onClose} aria-label={t("card.close")} className="text-zinc-500 hover:text-white">
          ×
        </button>
      </div>
      {SKILL_DESCRIPTIONS[name] ? <p className="text-sm leading-relaxed text-zinc-300">{SKILL_DESCRIPTIONS[name]}</p> : null}
      {lines.length > 0 ? (
        <ul className="flex flex-col gap-1 text-xs text-zinc-400">
          {lines.map((line) => (
            <li key={line.kind}>{lineText(line)}</li>
          ))}
        </ul>
      ) : null}
      <div className="flex gap-2">
        {isOwned ? (
          <>
            <button type="button" onClick={onEdit} className={quietButtonClass}>
              {t("card.edit")}
            </button>
            <button type="button" onClick={onRemove} className={quietButtonClass}>
              {t("remove")}
            </button>
          </>
        ) : (
          <button type="button" onClick={onAdd} className={primaryButtonClass}>
            {t("skillDialog.addToProfile")}
          </button>
        )}
      </div>
    </div>
  );
}
