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
export {
  buildTranscribeRequest,
  classifyVoiceEmotion,
  littleEndianFloats,
  rawSamples,
  MicrophoneScreen,
  OpenMicrophonePage,
  transcribe,
  utteranceProblem,
  type MicrophoneScreenProps,
  type SamplesCallback,
  type TranscribeRequest,
  type UtteranceProblem,
} from "./listening";
export {
  createReplyTurn,
  defaultOrbColour,
  emotionColors,
  emotionColour,
  findSpeechCut,
  initialOrbState,
  parseReplyEvent,
  readReplyStream,
  shortReply,
  stripReplyTags,
  type OrbPatch,
  type OrbState,
  type ReplyDocument,
  type ReplyEvent,
  type ReplyStreamOptions,
  type ReplyTurn,
  type ReplyTurnDeps,
  type StreamOutcome,
} from "./reply";
export { shapeSynonyms, singularize } from "./shapes";
export {
  turnFailureMessage,
  type ChatLocal,
  type DocumentTitle,
  type FileContext,
  type ImageAttachment,
  type LocalSystemContext,
  type TalkRequest,
} from "./turn";
export {
  AudioEngine,
  createSpeechQueue,
  fetchSpeech,
  speechLanguageTag,
  speechMode,
  type SpeechMode,
  type SpeechQueue,
  type SpeechQueueOptions,
} from "./speech";
export { browserTimers, type Timers } from "./shared/timers";
export { voiceStates, type TalkError, type TurnFailureMessage, type VoiceEmotion, type VoiceState } from "./shared/talkKinds";
export { TalkScreen, type TalkScreenProps } from "./screen";
export { currentInferenceMode, effectiveMode, localModelOf, setInferenceMode, useInferenceMode } from "./inference";
export {
  browserSessionDeps,
  hasSessionKey,
  initialTalkSnapshot,
  installTalkTestHook,
  takeMicrophoneForPage,
  talkedEvent,
  TalkSession,
  useTalkSession,
  type DocumentPanel,
  type TalkSessionBindings,
  type TalkSessionDeps,
  type TalkSnapshot,
  type VoiceStateReport,
} from "./session";
