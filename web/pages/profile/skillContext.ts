// Why a skill on the card matters to this person: up to three lines drawn from their goals,
// education, other skills and what they said in conversation.
import type { CareerGoal, Education, Skill } from "./profileRecords";

export type ContextLine =
  | { kind: "goal"; goal: string }
  | { kind: "field"; field: string }
  | { kind: "others"; count: number }
  | { kind: "mentioned" };

const mostLines = 3;

const lower = (...parts: (string | undefined)[]) => parts.filter((part) => part).join(" ").toLowerCase();

export function skillContext(
  skill: { name: string; category: string },
  career: readonly CareerGoal[],
  education: readonly Education[],
  skills: readonly Skill[],
  facts: Readonly<Record<string, string>>,
): ContextLine[] {
  const name = skill.name.toLowerCase();
  const category = skill.category.toLowerCase();
  const mentions = (text: string) => text.includes(name) || (category !== "" && text.includes(category));
  const lines: ContextLine[] = [];

  const goal = career.find((entry) => mentions(lower(entry.title, entry.description, entry.targetRole)));
  if (goal) lines.push({ kind: "goal", goal: goal.title });
  const study = education.find((entry) => mentions(lower(entry.field, entry.degree)));
  if (study) lines.push({ kind: "field", field: study.field || study.degree });
  const others = skills.filter((entry) => entry.category === skill.category && entry.name.toLowerCase() !== name).length;
  if (others > 0) lines.push({ kind: "others", count: others });
  if (Object.values(facts).some((value) => value.toLowerCase().includes(name))) lines.push({ kind: "mentioned" });
  return lines.slice(0, mostLines);
}
