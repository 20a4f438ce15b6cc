// Meeting notes from a transcript of "Speaker: text" lines, made by rule rather than by a model. They
// come back as the server's do: the notes, the separator line, then the transcript one line per speaker.

export interface MeetingNotes {
  combined: string;
  title: string;
}

// The documents page splits a meeting document's notes from its full transcript at this text.
const kTranscriptSeparator = "\n\n---TRANSCRIPT---\n\n";

export function meetingNotes(transcript: string): MeetingNotes {
  const lines = transcript.split("\n").map((line) => line.trim()).filter((line) => line !== "");
  const bySpeaker = new Map<string, number>();
  for (const line of lines) {
    const speaker = line.match(/^([^:]{1,40}):\s/)?.[1] ?? "Unknown";
    bySpeaker.set(speaker, (bySpeaker.get(speaker) ?? 0) + 1);
  }
  const counts = [...bySpeaker].map(([speaker, count]) => `- ${speaker}: ${count} ${count === 1 ? "line" : "lines"}`);
  const notes = ["## Summary", "", "These notes were made by the local Quvo stand-in server, not by a model.", "", ...counts].join("\n");
  return {
    combined: `${notes}${kTranscriptSeparator}${lines.join("\n")}`,
    title: `Meeting notes (stand-in, ${lines.length} ${lines.length === 1 ? "line" : "lines"})`,
  };
}
