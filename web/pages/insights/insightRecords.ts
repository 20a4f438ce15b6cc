// The server's analyses as the page keeps them: insights, recommendations, skill gaps, activity.
import { textOf } from "../shared";
import { isRecord, type JsonRecord } from "../../decode";

export interface Insight {
  id: string;
  category: string;
  priority: string;
  read: boolean;
  generatedAt: string;
  title: string;
  body: string;
  action?: string;
}

export interface Recommendation {
  id: string;
  type: string;
  confidence: number;
  title: string;
  description: string;
  reasoning?: string;
}

export interface SkillGap {
  id: string;
  skillName: string;
  priority: string;
  currentLevel: unknown;
  targetLevel: unknown;
  estimatedTime: string;
  learningPath: string[];
}

export interface ActivityEvent {
  id: string;
  event_type: string;
  created_at: string;
}

export interface MonthStats {
  conversations: number;
  tools_used: number;
}

function optionalText(record: JsonRecord, key: string): { [key: string]: string } {
  const text = textOf(record, key);
  return text === "" ? {} : { [key]: text };
}

function records(value: unknown): JsonRecord[] {
  return Array.isArray(value) ? value.filter(isRecord) : [];
}

export function insightsOf(value: unknown): Insight[] {
  return records(value).map((r) => ({
    id: textOf(r, "id"),
    category: textOf(r, "category"),
    priority: textOf(r, "priority"),
    read: r.read === true,
    generatedAt: textOf(r, "generatedAt"),
    title: textOf(r, "title"),
    body: textOf(r, "body"),
    ...optionalText(r, "action"),
  }));
}

export function recommendationsOf(value: unknown): Recommendation[] {
  return records(value).map((r) => ({
    id: textOf(r, "id"),
    type: textOf(r, "type"),
    confidence: typeof r.confidence === "number" && Number.isFinite(r.confidence) ? r.confidence : 0,
    title: textOf(r, "title"),
    description: textOf(r, "description"),
    ...optionalText(r, "reasoning"),
  }));
}

export function skillGapsOf(value: unknown): SkillGap[] {
  return records(value).map((r) => ({
    id: textOf(r, "id"),
    skillName: textOf(r, "skillName"),
    priority: textOf(r, "priority"),
    currentLevel: r.currentLevel,
    targetLevel: r.targetLevel,
    estimatedTime: textOf(r, "estimatedTime"),
    learningPath: Array.isArray(r.learningPath) ? r.learningPath.filter((s): s is string => typeof s === "string") : [],
  }));
}

export function eventsOf(value: unknown): ActivityEvent[] {
  return records(value).map((r) => ({
    id: textOf(r, "id"),
    event_type: textOf(r, "event_type"),
    created_at: textOf(r, "created_at"),
  }));
}

export function statsOf(value: unknown): MonthStats | null {
  if (!isRecord(value)) return null;
  const count = (key: string) => (typeof value[key] === "number" && Number.isFinite(value[key]) ? value[key] : 0);
  return { conversations: count("conversations"), tools_used: count("tools_used") };
}
