// The short reply: what the shell's notification and the reply push show of a finished reply.
import { firstCodePoints } from "../codePoints";

const kShortReplyLength = 120;

// A span runs from a "[" to the nearest "]" on the same line.
const bracketedSpan = /\[[^\]\n]*\]/g;

export function shortReply(replyText: string): string {
  return firstCodePoints(replyText.replace(bracketedSpan, "").trim(), kShortReplyLength);
}
