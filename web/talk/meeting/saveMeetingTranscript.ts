// A finished meeting becomes a server document of type "meeting": the server's notes of it, or the
// transcript itself under a dated title when the notes cannot be had.
import { apiPost } from "../../api";
import type { Conversation } from "../turn";
import { isRecord } from "../../decode";
import { formatDate } from "../../i18n";
import { wordCount } from "./meetingTranscript";
import { savedDocumentId } from "../turn";
import { reportDropped, reportFailure } from "../../logging";

interface MeetingNotes {
  combined: string;
  title: string;
}

function notesOf(answer: unknown): MeetingNotes | null {
  if (!isRecord(answer)) return null;
  const { combined, title } = answer;
  return typeof combined === "string" && typeof title === "string" ? { combined, title } : null;
}

function rawNotes(transcript: string, locale: string, today: Date): MeetingNotes {
  const date = formatDate(today, "shortDate", locale);
  return { combined: transcript.trim(), title: `Meeting — ${date}` };
}

/**
 * Saves a non-blank transcript and puts the document first in the conversation's titles, when there
 * is one yet. Resolves
 * with the document's id, or null when it was not saved.
 */
export async function saveMeetingTranscript(
  transcript: string,
  conversation: Conversation | null,
  locale: string,
  today: Date = new Date(),
): Promise<string | null> {
  if (transcript.trim() === "") return null;
  const notes =
    notesOf(await apiPost("/api/meeting-notes", { transcript }).catch(reportDropped("saveMeetingTranscript: apiPost", null))) ?? rawNotes(transcript, locale, today);
  try {
    const answer = await apiPost("/api/documents", {
      title: notes.title,
      doc_type: "meeting",
      content: notes.combined,
      metadata: { word_count: wordCount(transcript), platform: "screen_share" },
    });
    const id = savedDocumentId(answer);
    if (id !== null) conversation?.putDocumentFirst({ id, title: notes.title, type: "meeting" });
    return id;
  } catch (error) {
    reportFailure("saveMeetingTranscript: saveMeetingTranscript", error);
    return null;
  }
}
