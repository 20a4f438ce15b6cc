// What the talk-stream page reports back to the browser check after its one turn.
import type { OrbPatch, StreamOutcome } from "../../../web/talk";

export interface TalkStreamResult {
  outcome: StreamOutcome["kind"];
  /** The reply as the turn kept it, and as the page showed it. */
  replyText: string;
  shownText: string;
  orbPatches: OrbPatch[];
  spokenPieces: string[];
  /** Bytes of the server's audio per spoken piece, in the order they were asked for. */
  audioBytes: number[];
  loudestLevel: number;
  transcript: string;
  transcribedSamples: number;
  voiceEmotion: string;
}

declare global {
  interface Window {
    talkStreamResult?: TalkStreamResult | { error: string };
  }
}
