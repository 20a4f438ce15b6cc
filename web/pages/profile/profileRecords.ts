// The profile's records as the local store keeps them (JSON texts in the metadata table), read
// leniently: a missing or unreadable entry is empty, and fields this page does not know are kept.
import { isRecord } from "../../decode";
import { storedJsonValue } from "../../storage";

export interface Identity {
  name: string;
  bio: string;
  location: string;
}

export const proficiencies = ["beginner", "intermediate", "advanced", "expert"] as const;
export type Proficiency = (typeof proficiencies)[number];

export const healthCategories = ["fitness", "mental", "nutrition", "sleep", "other"] as const;
export type HealthCategory = (typeof healthCategories)[number];

interface Entry {
  id: string;
  // Entries written elsewhere (the Health page's goals) carry fields of their own; they travel along.
  [field: string]: unknown;
}

export interface Education extends Entry {
  institution: string;
  degree: string;
  field: string;
  gpa: string;
  graduationYear: string;
}

export interface Skill extends Entry {
  name: string;
  proficiency: Proficiency;
  years: string;
  category?: string;
}

export interface HealthGoal extends Entry {
  category: string;
  description: string;
  target: string;
  timeline: string;
}

export interface CareerGoal extends Entry {
  title: string;
  description: string;
  targetRole: string;
  timeline: string;
  company: string;
  isCurrent: boolean;
}

export interface ProfileLists {
  education: Education[];
  skills: Skill[];
  healthGoals: HealthGoal[];
  careerGoals: CareerGoal[];
}

export type ListName = keyof ProfileLists;
export type EntryOf<L extends ListName> = ProfileLists[L][number];

export const listKeys: Readonly<Record<ListName, string>> = {
  education: "profile_education",
  skills: "profile_skills",
  healthGoals: "profile_health_goals",
  careerGoals: "profile_career_goals",
};

export const identityKey = "profile_identity";
export const dismissedKey = "profile_dismissed_suggestions";
export const customSkillsKey = "custom_skills_submitted";

export const emptyIdentity: Identity = { name: "", bio: "", location: "" };
export const emptyLists: ProfileLists = { education: [], skills: [], healthGoals: [], careerGoals: [] };

function parsed(text: string): unknown {
  return storedJsonValue(text, "profileRecords: parsed");
}

/** The entries of a stored list that have an id; anything else stored there is dropped. */
export function entriesFrom<T extends Entry>(text: string): T[] {
  const value = parsed(text);
  if (!Array.isArray(value)) return [];
  return value.filter((item): item is T => isRecord(item) && typeof item.id === "string" && item.id !== "");
}

export function identityFrom(text: string): Identity {
  const value = parsed(text);
  if (!isRecord(value)) return emptyIdentity;
  const field = (key: keyof Identity) => (typeof value[key] === "string" ? (value[key] as string) : "");
  return { name: field("name"), bio: field("bio"), location: field("location") };
}

export function textsFrom(text: string): string[] {
  const value = parsed(text);
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === "string") : [];
}

/** The learned facts: each key with a text value. */
export function factsFrom(text: string): Record<string, string> {
  const value = parsed(text);
  if (!isRecord(value)) return {};
  return Object.fromEntries(Object.entries(value).filter((entry): entry is [string, string] => typeof entry[1] === "string"));
}

/** A random base-36 part and the time in milliseconds in base 36. */
export function newEntryId(now: number = Date.now(), random: () => number = Math.random): string {
  return `${random().toString(36).slice(2, 10)}${now.toString(36)}`;
}
