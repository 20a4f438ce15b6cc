// A reply that streamed to its end becomes part of the user's memory: the rest is spoken, the turn is
// stored (sealed) and embedded for the account it began under, learned from and counted while that
// account is still the one signed in, the shell and a hidden page are told, and a document the reply
// wrote is saved. Background steps drop their failures; only the store and the shell's event are
// waited for.
import { apiPost } from "../../api";
import { embedTurn, extractMemory, isSignedInAs, localStore, reflectIfDue, type HeldAccount } from "../../memory";
import { isNativeHost, talkEvents } from "../../native";
import { notifyReplyWhileHidden } from "../../push";
import type { Conversation } from "./conversation";
import type { ReplyTurn } from "../reply";
import { savedDocumentId } from "./savedDocumentId";
import { shortReply } from "../reply";
import { reportDropped } from "../../logging";

export interface DocumentPanelHost {
  /** The panel takes this title and type and clears its text and saved id. */
  startDocument(title: string, type: string): void;
  showDocument(text: string): void;
  /** Opens the panel; it shows "Saving…" until `documentSaved`. */
  openDocument(): void;
  documentSaved(id: string): void;
}

export interface FinishedTurn {
  conversation: Conversation;
  reply: ReplyTurn;
  userText: string;
  sessionId: string;
  panel: DocumentPanelHost;
  /** The account signed in when the turn began. */
  account: HeldAccount;
}

function saveDocument({ reply, conversation, panel }: FinishedTurn): void {
  const document = reply.document;
  if (!document || document.text.trim() === "") return;
  panel.openDocument();
  const { title, type } = document;
  apiPost("/api/documents", { title, doc_type: type, content: document.text.trim() })
    .then((answer) => {
      const id = savedDocumentId(answer);
      if (id === null) return;
      panel.documentSaved(id);
      conversation.putDocumentFirst({ id, title, type });
    })
    .catch(reportDropped("afterTurn: apiPost"));
}

export async function finishTurn(turn: FinishedTurn): Promise<void> {
  const { reply, conversation, userText } = turn;
  reply.end();
  const replyText = reply.replyText;
  conversation.history.push({ role: "assistant", content: replyText });
  const writes = localStore.writesFor(turn.account);
  const id = await writes.saveTurn(turn.sessionId, userText, replyText).catch(reportDropped("afterTurn: saveTurn"));
  const short = shortReply(replyText);
  notifyReplyWhileHidden(short).catch(reportDropped("afterTurn: notifyReplyWhileHidden"));
  if (id !== undefined) embedTurn(id, userText, replyText, writes).catch(reportDropped("afterTurn: embedTurn"));
  // Learning writes for whoever is signed in: a turn whose session ended meanwhile teaches nothing.
  if (isSignedInAs(turn.account)) {
    extractMemory(userText, replyText).catch(reportDropped("afterTurn: extractMemory"));
    reflectIfDue().catch(reportDropped("afterTurn: reflectIfDue"));
  }
  // Awaited, so the shell has it before the voice is waited for. An empty one would notify nothing.
  if (isNativeHost() && short !== "") await talkEvents.emitResponse(short).catch(reportDropped("afterTurn: emitResponse"));
  saveDocument(turn);
}
