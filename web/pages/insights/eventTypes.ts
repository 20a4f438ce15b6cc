// The activity list's event kinds: an icon each and a label from the translation table.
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

export function eventIcon(type: string): string {
  return icons[type] ?? "✦";
}

export function eventLabel(t: Translator, type: string): string {
  return Object.hasOwn(icons, type) ? t(`events.${textKeyOf(type)}`) : titleCaseName(type);
}
