// Deck codes: "QUVOLEARN1:" and the deck's title and questions as Base64url JSON, copied by hand.
import { base64UrlToBytes as fromBase64Url, bytesToBase64Url as toBase64Url } from "../../../encoding";
import type { LearnDeck } from "../learnTypes";
import { newId } from "../newId";
import { sanitizeQuestions } from "./sanitizeQuestion";
import { freshCard } from "../schedule";
import { parsedJson } from "../../../parse";
import { isRecord } from "../../../decode";

const kPrefix = "QUVOLEARN1:";

export function encodeShareCode(deck: LearnDeck): string {
  const payload = { v: 1, t: deck.title, q: deck.cards.map((card) => card.question) };
  return kPrefix + toBase64Url(new TextEncoder().encode(JSON.stringify(payload)));
}

/** A new deck built from questions that came from outside; null when none of them is usable. */
export function deckFromOutside(
  title: unknown,
  questions: unknown,
  subtitle: string,
  nowMs: number,
): LearnDeck | null {
  const kept = sanitizeQuestions(questions);
  if (kept.length === 0) return null;
  return {
    id: newId("deck"),
    title: typeof title === "string" && title.trim() !== "" ? title.trim() : "Imported deck",
    subtitle,
    createdAt: nowMs,
    cards: kept.map((question) => freshCard(question, nowMs)),
  };
}

/** The deck the code holds, or null when it cannot be read (a code cut short, a foreign text). */
export function decodeShareCode(code: unknown, nowMs: number): LearnDeck | null {
  if (typeof code !== "string" || code.trim() === "") return null;
  let body = code.trim();
  if (body.startsWith(kPrefix)) body = body.slice(kPrefix.length).trim();
  let payload: unknown;
  try {
    payload = parsedJson(new TextDecoder("utf-8", { fatal: true }).decode(fromBase64Url(body)));
  } catch {
    // Not a failure: a code that does not decode is no shared deck.
    return null;
  }
  if (!isRecord(payload) || !Array.isArray(payload.q)) return null;
  return deckFromOutside(payload.t, payload.q, "imported", nowMs);
}
