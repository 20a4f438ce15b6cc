// The kinds of document, in the order the type select lists them, and how a kind is named.
import type { Translator } from "../../i18n";
import { textKeyOf, titleCaseName } from "../shared";

export const documentTypes = [
  "meeting",
  "meeting_transcript",
  "meeting_notes",
  "document",
  "memo",
  "research_paper",
  "bullet_summary",
  "voice_memo",
  "daily_brief",
  "weekly_review",
  "decision_log",
  "action_plan",
  "health_summary",
  "spending_report",
] as const;

export const kDefaultType = "document";

/** Meetings keep their notes and transcript in one text. */
export function isMeetingType(type: string): boolean {
  return type === "meeting" || type === "meeting_transcript";
}

export function typeLabel(t: Translator, type: string, form: "plural" | "singular"): string {
  return (documentTypes as readonly string[]).includes(type) ? t(`types.${textKeyOf(type)}.${form}`) : titleCaseName(type);
}
