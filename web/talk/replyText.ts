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

// Pieces are cleaned one by one, so a space at the end of one and at the start of the next would
// double, and a space left before a tag that stood right before punctuation would stay; the whole
// reply reads as if it had arrived in one piece.
function appendTidy(text: string, piece: string): string {
  const next = /[ \t]$/.test(text) ? piece.replace(/^[ \t]+/, "") : piece;
  return (/^[,.;:!?]/.test(next) ? text.replace(/ +$/, "") : text) + next;
}

export class ReplyText {
  private shown = "";
  private unspoken = "";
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
    const { text, effects } = extractReplyTags(ready, this.isAnimation, this.shown.slice(-1));
    this.add(stripClosedTags(text));
    const cut = findSpeechCut(this.unspoken, this.isFirstPiece);
    if (cut === null) return { shown: this.shown, effects, speak: null };
    const speak = this.unspoken.slice(0, cut);
    this.unspoken = this.unspoken.slice(cut);
    this.isFirstPiece = false;
    return { shown: this.shown, effects, speak };
  }

  /** The end of the reply: a held-back bracket that never closed is text after all; the rest is spoken. */
  finish(): { shown: string; speak: string | null } {
    this.add(stripReplyTags(this.carry));
    this.carry = "";
    const rest = this.unspoken;
    this.unspoken = "";
    return { shown: this.shown, speak: rest.trim() === "" ? null : rest };
  }

  private add(clean: string): void {
    this.shown = appendTidy(this.shown, clean);
    this.unspoken = appendTidy(this.unspoken, clean);
  }
}
