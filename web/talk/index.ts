// The talk loop as other folders see it: the talk screen, the session and its hook, the microphone
// screen, and the speech and reply pieces.
export {
  createRecorder,
  mediaVoiceRecorder,
  openVoiceRecorder,
  recordedBytes,
  recorderType,
  type OpenVoiceRecorder,
  type RecordedAudio,
  type UtteranceRecording,
  type VoiceRecorder,
} from "./recording";
export { buildTranscribeRequest, littleEndianFloats, type SamplesCallback, type TranscribeRequest } from "./listening";
export { transcribe } from "./listening";
export { classifyVoiceEmotion, type VoiceEmotion } from "./listening";
export { defaultOrbColour, emotionColors, emotionColour } from "./reply";
export { stripReplyTags } from "./reply";
export { singularize } from "./shapes";
export { shapeSynonyms } from "./shapes";
export { findSpeechCut } from "./reply";
export { parseReplyEvent, type ReplyEvent } from "./reply";
export { readReplyStream, type ReplyStreamOptions, type StreamOutcome } from "./reply";
export { turnFailureMessage, type TurnFailureMessage } from "./turn";
export { createReplyTurn, type ReplyDocument, type ReplyTurn, type ReplyTurnDeps } from "./reply";
export { initialOrbState, type OrbPatch, type OrbState } from "./reply";
export { openReplyLink } from "./reply";
export { speechLanguageTag, speechMode, type SpeechMode } from "./speech";
export { fetchSpeech } from "./speech";
export { createSpeechQueue, type SpeechQueue, type SpeechQueueOptions } from "./speech";
export { AudioEngine } from "./speech";
export { browserTimers, type Timers } from "./timers";
export { voiceStates, type VoiceState } from "./voiceState";
export { browserSessionDeps, TalkSession, type TalkSessionDeps } from "./talkSession";
export { initialTalkSnapshot, type DocumentPanel, type TalkSnapshot } from "./session";
export { useTalkSession, type TalkSessionBindings, type VoiceStateReport } from "./useTalkSession";
export { MicrophoneScreen, type MicrophoneScreenProps } from "./listening";
export { TalkScreen, type TalkScreenProps } from "./screen";
export type { ChatLocal, LocalSystemContext } from "./turn";
export type { TalkError } from "./turn";
export type { DocumentTitle, FileContext, ImageAttachment, TalkRequest } from "./turn";
export { currentInferenceMode, effectiveMode, localModelOf, setInferenceMode, useInferenceMode } from "./inferenceMode";
export { shortReply } from "./reply";
export { installTalkTestHook } from "./testHook";
export { hasSessionKey, talkedEvent } from "./talkedMark";
