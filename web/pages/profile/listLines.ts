// How the entries of the four lists read on the page.
import type { Translator } from "../../i18n";
import type { SkillLabels } from "../shared/skills";
import { healthCategories, type CareerGoal, type Education, type HealthGoal, type Skill } from "./profileRecords";

const dot = " · ";

const joined = (parts: (string | undefined)[], separator: string) =>
  parts.filter((part): part is string => typeof part === "string" && part.trim() !== "").join(separator);

/** "yr" for exactly one year, "yrs" for any other number. */
export function yearsText(years: string, t: Translator): string {
  const trimmed = years.trim();
  if (trimmed === "") return "";
  return Number(trimmed) === 1 ? t("lists.year", { years: trimmed }) : t("lists.years", { years: trimmed });
}

export function educationDetail(entry: Education, t: Translator): string {
  return joined(
    [
      joined([entry.degree, entry.field], ", "),
      entry.graduationYear,
      entry.gpa?.trim() ? t("lists.gpa", { gpa: entry.gpa.trim() }) : undefined,
    ],
    dot,
  );
}

export function skillDetail(entry: Skill, t: Translator, labels: SkillLabels): string {
  return joined(
    [
      entry.category ? labels.categoryLabel(entry.category) : undefined,
      t(`proficiency.${entry.proficiency}`),
      yearsText(entry.years ?? "", t),
    ],
    dot,
  );
}

export function healthGoalLine(entry: HealthGoal, t: Translator): string {
  // The Health page may file goals under categories of its own; those show as stored.
  const known = (healthCategories as readonly string[]).includes(entry.category);
  const category = known ? t(`healthCategory.${entry.category}`) : typeof entry.category === "string" ? entry.category : "";
  return joined(
    [
      category,
      entry.description,
      entry.target?.trim() ? t("lists.target", { target: entry.target.trim() }) : undefined,
      entry.timeline?.trim() ? t("lists.by", { timeline: entry.timeline.trim() }) : undefined,
    ],
    dot,
  );
}

export function careerRole(entry: CareerGoal, t: Translator): string {
  const role = entry.targetRole?.trim() ?? "";
  const company = entry.company?.trim() ?? "";
  return role !== "" && company !== "" ? t("lists.roleAtCompany", { role, company }) : role || company;
}

export function careerTimeline(entry: CareerGoal, t: Translator): string {
  if (!entry.timeline?.trim()) return "";
  return entry.isCurrent ? t("lists.since", { timeline: entry.timeline.trim() }) : entry.timeline.trim();
}
