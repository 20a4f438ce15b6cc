// The text of one reply as it streams in: what is shown, what waits to be spoken, and the tag held back
// until it is whole. Pure state; the caller applies the tag effects and hands the pieces to speech.
import { extractReplyTags, stripClosedTags, stripReplyTags, type TagEffect } from "./replyTags";
import { findSpeechCut } from "./speechCut";
import { splitTagCarry } from "./tagCarry";

export interface ReplyTextStep {
  /** The whole reply shown so far. */
  shown: string;
  effects: TagEffect[];
  /** A piece to speak now, if the text reached a cut. */
  speak: string | null;
}

function commonPrefixLength(a: string, b: string): number {
  let length = 0;
  while (length < a.length && length < b.length && a[length] === b[length]) length += 1;
  return length;
}

/**
 * However the reply is cut into pieces, it shows, speaks and moves the orb as if it had arrived whole:
 * the carry never lets part of a tag go out, the tags of each released part are taken out as received,
 * and the spacing is tidied over the whole reply rather than piece by piece (a space at the end of one
 * piece and the start of the next is one space; a space left before punctuation by a removed tag goes).
 */
export class ReplyText {
  private shown = "";
  /** The released text with its tags taken out, spacing not yet tidied. */
  private released = "";
  /** The last character received before the carry, which decides whether a shape's name stays. */
  private lastReceived = "";
  /** How much of the shown text speech has been given or is waiting on a cut for. */
  private spokenUpTo = 0;
  private isFirstPiece = true;
  private carry = "";

  constructor(private readonly isAnimation: (name: string) => boolean) {}

  get text(): string {
    return this.shown;
  }

  /** One piece of the reply: a `text` event, or one piece of the on-device model. */
  take(piece: string): ReplyTextStep {
    const { ready, carry } = splitTagCarry(this.carry + piece);
    this.carry = carry;
    const { text, effects } = extractReplyTags(ready, this.isAnimation, this.lastReceived);
    if (ready !== "") this.lastReceived = ready.slice(-1);
    this.show(this.released + text);
    const unspoken = this.shown.slice(this.spokenUpTo);
    const cut = findSpeechCut(unspoken, this.isFirstPiece);
    if (cut === null) return { shown: this.shown, effects, speak: null };
    this.spokenUpTo += cut;
    this.isFirstPiece = false;
    return { shown: this.shown, effects, speak: unspoken.slice(0, cut) };
  }

  /** The end of the reply: a held-back bracket that never closed is text after all; the rest is spoken. */
  finish(): { shown: string; speak: string | null } {
    this.show(this.released + stripReplyTags(this.carry));
    this.carry = "";
    const rest = this.shown.slice(this.spokenUpTo);
    this.spokenUpTo = this.shown.length;
    return { shown: this.shown, speak: rest.trim() === "" ? null : rest };
  }

  // Tidying the whole can change the end of what was shown before (a trailing space goes when
  // punctuation follows); speech then carries on from where the two still agree.
  private show(released: string): void {
    this.released = released;
    const shown = stripClosedTags(released);
    this.spokenUpTo = Math.min(this.spokenUpTo, commonPrefixLength(this.shown, shown));
    this.shown = shown;
  }
}
