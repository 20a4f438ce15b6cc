// What the talk screen holds for its requests beyond one turn: the history, the desktop's context, the
// next message's attachment and file, a meeting transcript, the document titles, the shape catalogue
// and the user's voice emotion. Lives as long as the page.
import { apiGet, getAccessToken } from "../../api";
import { localStore, readShapeCatalog, refreshShapeCatalog, type Turn } from "../../memory";
import { isRecord } from "../../decode";
import { DesktopContext, type ReadDataAccess } from "./desktopContext";
import type { ChatMessage, DocumentTitle, FileContext, ImageAttachment } from "./talkRequest";
import type { VoiceEmotion } from "../shared/talkKinds";
import { reportDropped } from "../../logging";

const kHistoryTurns = 6;
const kDocumentTitles = 20;

export function messagesOf(turns: readonly Turn[]): ChatMessage[] {
  return turns.flatMap((turn): ChatMessage[] => [
    { role: "user", content: turn.userMessage },
    { role: "assistant", content: turn.assistantMessage },
  ]);
}

function isDocumentTitle(value: unknown): value is DocumentTitle {
  return isRecord(value);
}

export class Conversation {
  history: ChatMessage[] = [];
  readonly desktop: DesktopContext;
  attachment: ImageAttachment | null = null;
  file: FileContext | null = null;
  /** Held until the user dismisses it; goes with every turn meanwhile. */
  meetingTranscript = "";
  documentTitles: DocumentTitle[] = [];
  shapeCatalog: unknown[] = [];
  voiceEmotion: VoiceEmotion = "calm";
  /** For "Retry". */
  lastAsked = "";

  constructor(readAccess: ReadDataAccess = () => localStore.getDataAccess()) {
    this.desktop = new DesktopContext(readAccess);
  }

  /**
   * At mount: the six most recent stored turns become the history; signed in, the document titles and
   * the shape catalogue are fetched. Answers the last stored reply. Every failure leaves its part empty.
   */
  async load(): Promise<string> {
    const turns = await localStore.recentTurns(kHistoryTurns).catch(reportDropped("conversation: recentTurns", []));
    this.history = [...messagesOf(turns), ...this.history];
    const token = getAccessToken();
    if (token !== null) {
      await Promise.all([
        apiGet<unknown>("/api/documents/titles")
          .then((titles) => {
            if (Array.isArray(titles)) this.documentTitles = titles.filter(isDocumentTitle);
          })
          .catch(reportDropped("conversation: apiGet")),
        refreshShapeCatalog(token)
          .then(() => readShapeCatalog())
          .then((catalog) => {
            this.shapeCatalog = catalog;
          })
          .catch(reportDropped("conversation: refreshShapeCatalog")),
      ]);
    }
    return turns.at(-1)?.assistantMessage ?? "";
  }

  /** Both slots are emptied whichever path the turn takes. */
  takeAttachments(): { attachment: ImageAttachment | null; file: FileContext | null } {
    const taken = { attachment: this.attachment, file: this.file };
    this.attachment = null;
    this.file = null;
    return taken;
  }

  /** A document just saved goes in front; the list keeps 20. */
  putDocumentFirst(document: DocumentTitle): void {
    this.documentTitles = [document, ...this.documentTitles].slice(0, kDocumentTitles);
  }
}
