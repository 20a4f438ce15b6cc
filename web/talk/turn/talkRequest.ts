// The body of one talk request, built from what the turn gathered. Members go out in one fixed order,
// and an optional member without a value is left out rather than sent empty.
import { firstCodePoints } from "../codePoints";

export interface ChatMessage {
  role: "user" | "assistant";
  content: string;
}

export interface ImageAttachment {
  base64: string;
  mimeType: string;
  /** Shown on the chip; never sent. */
  label: string;
}

export interface FileContext {
  name: string;
  content: string;
}

export interface DocumentTitle {
  id: unknown;
  title: unknown;
  type: unknown;
}

/** The desktop's context as far as the data-access switches let it go with this request. */
export interface DesktopMembers {
  screenshot: string;
  activeWindow: string;
  focusedText: string;
  calendar: string;
  reminders: string;
  email: string;
  battery: string;
  focusMode: string;
  clipboard: string;
}

/** Before the first gathering every source is empty. */
export const noDesktopContext: Readonly<DesktopMembers> = {
  screenshot: "",
  activeWindow: "",
  focusedText: "",
  calendar: "",
  reminders: "",
  email: "",
  battery: "",
  focusMode: "",
  clipboard: "",
};

export interface TalkRequestParts {
  provider?: string;
  model?: string;
  history: readonly ChatMessage[];
  profile: Readonly<Record<string, string>>;
  patternContext: string;
  memoryContext: string;
  semanticContext: string;
  userVoiceEmotion: string;
  sessionId: string;
  shapeCatalog: readonly unknown[];
  documentTitles: readonly DocumentTitle[];
  desktop: DesktopMembers;
  /** The user's words of this turn: they decide whether the screenshot goes along. */
  userText: string;
  isNativeShell: boolean;
  userLanguage: string;
  attachment: ImageAttachment | null;
  file: FileContext | null;
  meetingTranscript: string;
}

export interface TalkRequest {
  provider?: string;
  model?: string;
  messages: ChatMessage[];
  profile: Record<string, string>;
  patternContext: string;
  memoryContext: string;
  semanticContext: string;
  userVoiceEmotion: string;
  session_id: string;
  location: null;
  shapeCatalog: unknown[];
  documentTitles?: DocumentTitle[];
  activeWindow?: string;
  clipboardText?: string;
  screenImage?: string;
  isNativeShell?: true;
  focusedText?: string;
  calendarContext?: string;
  remindersContext?: string;
  emailContext?: string;
  batteryContext?: string;
  focusModeContext?: string;
  userLanguage: string;
  attachment?: { base64: string; mimeType: string };
  fileContext?: string;
  meetingTranscript?: string;
}

const kClipboardLength = 2_000;
const kTranscriptLength = 8_000;
/** However the file was read in, a request carries no more of it than this. */
const kFileLength = 8_000;
const kRecalledLength = 200;

const screenWordList = [
  "screen", "this", "that", "here", "see", "seeing", "look", "looking", "show", "showing", "shown",
  "display", "reading", "read", "highlight", "highlighted", "select", "selected", "page", "window", "tab",
  "image", "picture", "photo", "screenshot", "diagram", "chart", "graph", "code", "error", "above", "below",
  "whats", "what's",
];

// Whole words: no letter, digit or "_" may touch the word on either side ("that's" holds "that").
const screenWords = new RegExp(`(?<![\\p{L}\\p{N}_])(?:${screenWordList.join("|")})(?![\\p{L}\\p{N}_])`, "iu");

/** Whether the user's words are about what is on the screen. */
export function mentionsScreen(text: string): boolean {
  return screenWords.test(text);
}

export interface RememberedTurn {
  userMessage: string;
  assistantMessage: string;
}

/** The recent-conversations block, oldest first; empty when no turn is stored. */
export function memoryContextOf(turns: readonly RememberedTurn[]): string {
  if (turns.length === 0) return "";
  const lines = turns.map((turn) => `  User: ${turn.userMessage}\n  Quvo: ${turn.assistantMessage}`);
  return `[Recent conversations:\n${lines.join("\n")}\n]`;
}

/** The recalled texts as ranked lines. */
export function semanticContextOf(recalled: readonly string[]): string {
  return recalled.map((text, index) => `  ${index + 1}. ${firstCodePoints(text, kRecalledLength)}`).join("\n");
}

function isBlank(text: string): boolean {
  return text.trim() === "";
}

export function buildTalkRequest(parts: TalkRequestParts): TalkRequest {
  const { desktop } = parts;
  const request: Partial<TalkRequest> = {};
  const setText = (member: keyof TalkRequest, value: string) => {
    if (value !== "") Object.assign(request, { [member]: value });
  };
  if (parts.provider !== undefined) request.provider = parts.provider;
  if (parts.model !== undefined) request.model = parts.model;
  request.messages = parts.history.filter((message) => !isBlank(message.content)).map((message) => ({ ...message }));
  request.profile = { ...parts.profile };
  request.patternContext = parts.patternContext;
  request.memoryContext = parts.memoryContext;
  request.semanticContext = parts.semanticContext;
  request.userVoiceEmotion = parts.userVoiceEmotion;
  request.session_id = parts.sessionId;
  request.location = null;
  request.shapeCatalog = [...parts.shapeCatalog];
  if (parts.documentTitles.length > 0) request.documentTitles = [...parts.documentTitles];
  setText("activeWindow", desktop.activeWindow);
  setText("clipboardText", firstCodePoints(desktop.clipboard, kClipboardLength));
  if (desktop.screenshot !== "" && mentionsScreen(parts.userText)) request.screenImage = desktop.screenshot;
  if (parts.isNativeShell) request.isNativeShell = true;
  setText("focusedText", desktop.focusedText);
  setText("calendarContext", desktop.calendar);
  setText("remindersContext", desktop.reminders);
  setText("emailContext", desktop.email);
  setText("batteryContext", desktop.battery);
  setText("focusModeContext", desktop.focusMode);
  request.userLanguage = parts.userLanguage;
  if (parts.attachment) request.attachment = { base64: parts.attachment.base64, mimeType: parts.attachment.mimeType };
  if (parts.file) request.fileContext = `[File: ${parts.file.name}]\n${firstCodePoints(parts.file.content, kFileLength)}`;
  setText("meetingTranscript", firstCodePoints(parts.meetingTranscript, kTranscriptLength));
  return request as TalkRequest;
}
