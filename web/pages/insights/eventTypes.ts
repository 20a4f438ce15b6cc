// The activity list's event kinds: an icon each and a label from the translation table. The app's own
// usage events are listed too; they carry the mark of a kind without an icon, but are named in every
// language rather than by their English names.
import type { Translator } from "../../i18n";
import { textKeyOf, titleCaseName } from "../shared";

const icons: Readonly<Record<string, string>> = {
  conversation_started: "💬",
  conversation_completed: "💬",
  message_sent: "💬",
  chat_started: "💬",
  chat_message: "💬",
  document_created: "📄",
  document_generated: "📄",
  document_shared: "📤",
  mission_joined: "🎯",
  mission_completed: "🏁",
  mission_created: "🎯",
  tool_used: "🔧",
  web_search: "🔍",
  calendar_checked: "📅",
  email_sent: "✉️",
  reminder_set: "⏰",
  clipboard_read: "📋",
  profile_updated: "👤",
  onboarding_completed: "✅",
  memory_saved: "🧠",
  memory_recalled: "🧠",
  integration_connected: "🔗",
  integration_used: "🔗",
};

export const knownEventTypes: readonly string[] = Object.keys(icons);

/** What the app itself records besides the kinds above (through `track`). */
export const appEventTypes: readonly string[] = [
  "page_view",
  "landing",
  "user_signed_in",
  "model_selected",
  "starter_prompt",
  "ab_impression",
  "ab_cta_click",
  "transition_cta",
];

const namedTypes: ReadonlySet<string> = new Set([...knownEventTypes, ...appEventTypes]);

export function eventIcon(type: string): string {
  return icons[type] ?? "✦";
}

export function eventLabel(t: Translator, type: string): string {
  return namedTypes.has(type) ? t(`events.${textKeyOf(type)}`) : titleCaseName(type);
}
