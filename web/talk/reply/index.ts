// A reply as it arrives: its stream of events, its tags and text, the links it opens and the orb's
// state it sets.
export { defaultOrbColour, emotionColors, emotionColour } from "./emotionColors";
export { initialOrbState, type OrbPatch, type OrbState } from "./orbState";
export { kMaxReplyLength, kMaxReplyMs, readReplyStream, type ReplyStreamOptions, type StreamOutcome } from "./readReplyStream";
export { parseReplyEvent, type ReplyEvent } from "./replyEvent";
export { stripReplyTags } from "./replyTags";
export { createReplyTurn, type ReplyDocument, type ReplyTurn, type ReplyTurnDeps } from "./replyTurn";
export { shortReply } from "./shortReply";
export { findSpeechCut } from "./speechCut";
