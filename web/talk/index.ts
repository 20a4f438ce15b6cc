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
export { buildTranscribeRequest, littleEndianFloats, type SamplesCallback, type TranscribeRequest } from "./transcribeRequest";
export { transcribe } from "./transcribe";
export { classifyVoiceEmotion, type VoiceEmotion } from "./voiceEmotion";
export { defaultOrbColour, emotionColors, emotionColour } from "./emotionColors";
export { stripReplyTags } from "./replyTags";
export { singularize } from "./singularize";
export { shapeSynonyms } from "./shapeSynonyms";
export { findSpeechCut } from "./speechCut";
export { parseReplyEvent, type ReplyEvent } from "./replyEvent";
export { readReplyStream, type ReplyStreamOptions, type StreamOutcome } from "./readReplyStream";
export { turnFailureMessage, type TurnFailureMessage } from "./streamFailure";
export { createReplyTurn, type ReplyDocument, type ReplyTurn, type ReplyTurnDeps } from "./replyTurn";
export { initialOrbState, type OrbPatch, type OrbState } from "./orbState";
export { speechLanguageTag, speechMode, type SpeechMode } from "./speechMode";
export { fetchSpeech } from "./fetchSpeech";
export { createSpeechQueue, type SpeechQueue, type SpeechQueueOptions } from "./speechQueue";
export { AudioEngine } from "./audioEngine";
export { browserTimers, type Timers } from "./timers";
export { voiceStates, type VoiceState } from "./voiceState";
export {
  browserSessionDeps,
  initialTalkSnapshot,
  TalkSession,
  type DocumentPanel,
  type TalkSessionDeps,
  type TalkSnapshot,
} from "./talkSession";
export { useTalkSession, type TalkSessionBindings, type VoiceStateReport } from "./useTalkSession";
export { MicrophoneScreen, type MicrophoneScreenProps } from "./MicrophoneScreen";
export { TalkScreen, type TalkScreenProps } from "./TalkScreen";
export type { ChatLocal, LocalSystemContext } from "./askTurn";
export type { TalkError } from "./talkErrors";
export type { DocumentTitle, FileContext, ImageAttachment, TalkRequest } from "./talkRequest";
export { currentInferenceMode, effectiveMode, localModelOf, setInferenceMode, useInferenceMode } from "./inferenceMode";
export { shortReply } from "./shortReply";
export { installTalkTestHook } from "./testHook";
export { hasSessionKey, talkedEvent } from "./talkedMark";
