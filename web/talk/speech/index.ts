// Speaking a reply aloud: the speech mode, the fetched or shell-spoken audio, its queue and the
// engine that plays it.
export { AudioEngine, sessionAudioEngine } from "./audioEngine";
export { fetchSpeech } from "./fetchSpeech";
export { speechLanguageTag, speechMode, type SpeechMode } from "./speechMode";
export { createSpeechQueue, type SpeechQueue, type SpeechQueueOptions } from "./speechQueue";
