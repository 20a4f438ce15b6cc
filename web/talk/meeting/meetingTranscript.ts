// A meeting's transcript as the page holds it: one "Speaker: text" line per recognized piece.
import type { TranscriptSegment } from "../../native";

export function lineOf(segment: Pick<TranscriptSegment, "speaker" | "text">): string {
  return `${segment.speaker}: ${segment.text}`;
}

export function withSegment(transcript: string, segment: TranscriptSegment): string {
  return transcript === "" ? lineOf(segment) : `${transcript}\n${lineOf(segment)}`;
}

export function transcriptOf(segments: readonly TranscriptSegment[]): string {
  return segments.map(lineOf).join("\n");
}

/** White-space-separated words of the trimmed text: what the chip shows and the saved meeting records. */
export function wordCount(transcript: string): number {
  const trimmed = transcript.trim();
  return trimmed === "" ? 0 : trimmed.split(/\s+/).length;
}

/** A refused screen-recording permission, told from the shell's failure text. */
export function isScreenRecordingRefusal(failure: string): boolean {
  return /permission|denied|screen.record/i.test(failure);
}
