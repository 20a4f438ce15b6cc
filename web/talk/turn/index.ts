// One asked turn and what it carries: the request, the endpoint it goes to, the conversation it
// belongs to and how a failure reads.
export { type ChatLocal, type LocalSystemContext, type TurnHost, Turns } from "./askTurn";
export { type DocumentPanelHost } from "./afterTurn";
export { Conversation } from "./conversation";
export { savedDocumentId } from "./savedDocumentId";
export { turnFailureMessage } from "./streamFailure";
export { type ChatMessage, type DocumentTitle, type FileContext, type ImageAttachment, type TalkRequest } from "./talkRequest";
