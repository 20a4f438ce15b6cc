// The labels of categories and skills in the current locale; a name the locale does not translate (or
// the taxonomy does not hold) is shown as it is.
import { useMemo } from "react";
import { useTranslator, type Translator } from "../../../i18n";
import { skillKeys } from "./skillKeys";
import { categoryNamed } from "./skillTaxonomy";

export interface SkillLabels {
  skillLabel: (name: string) => string;
  categoryLabel: (name: string) => string;
}

function translated(t: Translator, key: string | undefined, name: string): string {
  if (key === undefined) return name;
  const text = t.raw(key);
  return typeof text === "string" && text !== "" ? text : name;
}

export function skillLabelsFor(t: Translator): SkillLabels {
  return {
    skillLabel: (name) => translated(t, skillKeys.get(name), name),
    categoryLabel: (name) => translated(t, categoryNamed(name)?.key, name),
  };
}

export function useSkillLabels(): SkillLabels {
  const t = useTranslator("skills");
  return useMemo(() => skillLabelsFor(t), [t]);
}
