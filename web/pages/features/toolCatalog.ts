// What the tools page lists, in its order. Product and company names are the same in every language;
// everything written in a language is a key of the "toolsPage" texts.
import { platformNames } from "../shared";

/** A product name, or a key of the texts for what is a plain word. */
export type Label = { name: string } | { textKey: string };

export const kPlatforms: readonly { label: Label; textKey: string }[] = [
  { label: { textKey: "platforms.webName" }, textKey: "web" },
  { label: { name: platformNames.macos }, textKey: "desktop" },
  { label: { name: platformNames.windows }, textKey: "desktop" },
  { label: { name: platformNames.linux }, textKey: "desktop" },
  { label: { name: platformNames.ios }, textKey: "ios" },
  { label: { name: platformNames.android }, textKey: "android" },
];

export const kModels: readonly { label: string; maker: string }[] = [
  { label: "Claude", maker: "Anthropic" },
  { label: "Gemini", maker: "Google" },
  { label: "GPT-4.1", maker: "OpenAI" },
  { label: "Grok 4 Fast", maker: "xAI" },
  { label: "Grok 3", maker: "xAI" },
  { label: "DeepSeek V4 Pro", maker: "DeepSeek" },
  { label: "Kimi K2.6", maker: "Moonshot" },
  { label: "Llama 3.3 · 70B", maker: "Meta" },
  { label: "Qwen 2.5 · 72B", maker: "Alibaba" },
  { label: "Mistral Small", maker: "Mistral" },
];

export const kEveryPlatformTools: readonly string[] = [
  "memorySearch",
  "calendar",
  "webSearch",
  "documents",
  "email",
  "meetingPrep",
  "camera",
  "fileAnalysis",
  "fetchUrl",
  "youtube",
  "weather",
  "stocks",
  "wikipedia",
  "translation",
  "reddit",
  "hackerNews",
  "location",
  "clipboard",
];

export const kDesktopTools: readonly string[] = ["meetingNotes", "screenAwareness"];

export const kIntegrations: readonly { name: string; key: string }[] = [
  { name: "Gmail + Drive", key: "gmailDrive" },
  { name: "Microsoft 365", key: "microsoft365" },
  { name: "Notion", key: "notion" },
  { name: "Slack", key: "slack" },
  { name: "Linear", key: "linear" },
  { name: "GitHub", key: "github" },
  { name: "Todoist", key: "todoist" },
  { name: "Spotify", key: "spotify" },
  { name: "Strava", key: "strava" },
];

export const kComingIntegrations: readonly string[] = [
  "Jira",
  "Asana",
  "HubSpot",
  "Salesforce",
  "Airtable",
  "Figma",
  "Zoom",
  "Google Meet",
];

export const kPhoneChips: readonly Label[] = [
  { name: "HealthKit" },
  { name: "Health Connect" },
  { textKey: "phone.contacts" },
  { textKey: "phone.messages" },
  { name: "Siri / App Intents" },
  { textKey: "phone.lockScreenWidget" },
  { name: "Apple Watch" },
  { textKey: "phone.androidWidgets" },
];
