// The skill tree on the Explore page: the wheel with the person's skills lit, and a card for the skill
// chosen on it.
import { useState } from "react";
import type { Translator } from "../../i18n";
import { categoryNamed, SKILL_DESCRIPTIONS, SkillWheel, useSkillLabels } from "../shared/skills";
import { useOwnedSkills } from "./useOwnedSkills";

interface ChosenSkill {
  name: string;
  category: string;
}

// The wheel is a little wider than tall; this keeps all of it between the header and the tab bar.
const wheelMaxWidth = "min(100%, calc((100vh - 20rem) * 1.19))";

export function SkillsTab({ t }: { t: Translator }) {
  const owned = useOwnedSkills();
  const { skillLabel, categoryLabel } = useSkillLabels();
  const [chosen, setChosen] = useState<ChosenSkill | null>(null);
  const description = chosen ? SKILL_DESCRIPTIONS[chosen.name] : undefined;

  return (
    <div className="flex flex-col items-center gap-4">
      <header className="flex flex-col items-center gap-1 text-center">
        <h2 className="text-xl font-light tracking-tight text-white">{t("skills.title")}</h2>
        <p className="text-sm text-zinc-400">{t("skills.hint")}</p>
      </header>
      <SkillWheel
        userSkillNames={owned}
        maxWidth={wheelMaxWidth}
        selectedSkill={chosen?.name ?? null}
        onSkillClick={(name, category) => setChosen({ name, category })}
        onBackgroundClick={() => setChosen(null)}
      />
      {chosen ? (
        <div
          role="region"
          aria-label={skillLabel(chosen.name)}
          className="flex w-full max-w-md flex-col gap-2 rounded-2xl border border-white/10 bg-zinc-950/90 p-5"
        >
          <div className="flex items-start justify-between gap-3">
            <span className="flex flex-wrap items-center gap-2 text-xs text-zinc-400">
              <span className="h-2 w-2 rounded-full" style={{ backgroundColor: categoryNamed(chosen.category)?.color ?? "#a1a1aa" }} />
              {categoryLabel(chosen.category)}
              {owned.has(chosen.name.toLowerCase()) ? (
                <span className="rounded-full bg-white/10 px-2 py-0.5 text-[11px] text-white">{t("skills.owned")}</span>
              ) : null}
            </span>
            <button type="button" onClick={() => setChosen(null)} aria-label={t("skills.close")} className="text-zinc-500 hover:text-white">
              ×
            </button>
          </div>
          <h3 className="text-lg font-medium text-white">{skillLabel(chosen.name)}</h3>
          {description ? <p className="text-sm leading-relaxed text-zinc-300">{description}</p> : null}
        </div>
      ) : null}
    </div>
  );
}
