// One event of the reply stream, as the page relies on it: only members of the right type count.
import { reportFailure } from "../../logging";
import { isRecord } from "../../decode";
import { parsedJson } from "../../parse";

export const kEndOfReply = "[DONE]";

export interface ProfileUpdate {
  key: string;
  value: unknown;
}

export interface ReplyEvent {
  text?: string;
  error?: unknown;
  action?: "open_url" | "copy_to_clipboard" | "render_orb" | "document_mode";
  url?: string;
  content?: string;
  spec?: object;
  title: string;
  docType: string;
  profileUpdates?: ProfileUpdate[];
}

const kActions = new Set(["open_url", "copy_to_clipboard", "render_orb", "document_mode"]);

function stringOr<T>(value: unknown, fallback: T): string | T {
  return typeof value === "string" ? value : fallback;
}

function profileUpdatesOf(value: unknown): ProfileUpdate[] | undefined {
  if (!Array.isArray(value)) return undefined;
  return value.flatMap((item: unknown) => {
    if (!isRecord(item)) return [];
    const { key, value: fact } = item;
    return typeof key === "string" ? [{ key, value: fact }] : [];
  });
}

/** The event a payload carries, or null for a payload that is not a JSON object. */
export function parseReplyEvent(payload: string): ReplyEvent | null {
  const raw = parsedJson(payload);
  if (raw === undefined) {
    reportFailure("replyEvent: parseReplyEvent", new SyntaxError(`a data line of ${payload.length} characters is no JSON`));
    return null;
  }
  if (!isRecord(raw)) return null;
  const action = stringOr(raw.action, undefined);
  return {
    text: stringOr(raw.text, undefined),
    error: raw.error,
    action: action !== undefined && kActions.has(action) ? (action as ReplyEvent["action"]) : undefined,
    url: stringOr(raw.url, undefined),
    content: stringOr(raw.content, undefined),
    spec: typeof raw.spec === "object" && raw.spec !== null ? raw.spec : undefined,
    title: stringOr(raw.title, "Document"),
    docType: stringOr(raw.doc_type, "document"),
    profileUpdates: profileUpdatesOf(raw.profile_updates),
  };
}
