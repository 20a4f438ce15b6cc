// A meeting document holds its notes, then the separator, then the full transcript.

export const TRANSCRIPT_SEPARATOR = "\n\n---TRANSCRIPT---\n\n";

export interface MeetingParts {
  notes: string;
  transcript: string | null;
}

export function splitMeeting(content: string): MeetingParts {
  const at = content.indexOf(TRANSCRIPT_SEPARATOR);
  if (at < 0) return { notes: content, transcript: null };
  return { notes: content.slice(0, at), transcript: content.slice(at + TRANSCRIPT_SEPARATOR.length) };
}

export function wordCount(text: string): number {
  return text.split(/\s+/).filter((word) => word !== "").length;
}
