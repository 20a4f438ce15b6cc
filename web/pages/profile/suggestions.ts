// Suggestions from the facts learned in conversation: for each group, the first candidate key with a
// non-blank value, left out where the profile already holds it or the person dismissed it.
import type { Identity, ProfileLists } from "./profileRecords";

export type SuggestionKind = "name" | "location" | "bio" | "skill" | "occupation" | "healthGoal";

export interface Suggestion {
  id: string;
  kind: SuggestionKind;
  value: string;
}

const mostSkillSuggestions = 6;

const candidates = {
  name: ["name", "full_name", "first_name"],
  location: ["city", "location", "city_state", "home_city", "home_location"],
  bio: ["bio", "about", "summary"],
  skills: ["skills", "skill", "expertise", "technical_skills"],
  occupation: ["occupation", "job_title", "role", "title", "profession", "current_role"],
  healthGoal: ["health_goal", "fitness_goal", "wellness_goal", "exercise_goal", "diet_goal"],
} as const;

function firstValue(facts: Readonly<Record<string, string>>, keys: readonly string[]): string | null {
  for (const key of keys) {
    const value = facts[key];
    if (typeof value === "string" && value.trim() !== "") return value.trim();
  }
  return null;
}

const same = (a: unknown, b: string) => typeof a === "string" && a.toLowerCase() === b.toLowerCase();

export function skillSuggestionId(name: string): string {
  return `skill:${name.toLowerCase().replace(/\s+/g, "_")}`;
}

export function suggestionsFrom(
  facts: Readonly<Record<string, string>>,
  identity: Identity,
  lists: ProfileLists,
  dismissed: ReadonlySet<string>,
): Suggestion[] {
  const found: Suggestion[] = [];
  const offer = (id: string, kind: SuggestionKind, value: string | null, isWanted = true) => {
    if (value !== null && isWanted) found.push({ id, kind, value });
  };
  offer("identity:name", "name", firstValue(facts, candidates.name), identity.name.trim() === "");
  offer("identity:location", "location", firstValue(facts, candidates.location), identity.location.trim() === "");
  offer("identity:bio", "bio", firstValue(facts, candidates.bio), identity.bio.trim() === "");
  const skills = firstValue(facts, candidates.skills);
  if (skills !== null) {
    const names = skills
      .split(",")
      .map((name) => name.trim())
      .filter((name) => name !== "")
      .slice(0, mostSkillSuggestions);
    for (const name of names) {
      offer(skillSuggestionId(name), "skill", name, !lists.skills.some((skill) => same(skill.name, name)));
    }
  }
  const occupation = firstValue(facts, candidates.occupation);
  offer(
    "career:occupation",
    "occupation",
    occupation,
    occupation !== null && !lists.careerGoals.some((goal) => same(goal.targetRole, occupation)),
  );
  const healthGoal = firstValue(facts, candidates.healthGoal);
  offer(
    "health:health_goal",
    "healthGoal",
    healthGoal,
    healthGoal !== null && !lists.healthGoals.some((goal) => same(goal.description, healthGoal)),
  );
  return found.filter((suggestion) => !dismissed.has(suggestion.id));
}
