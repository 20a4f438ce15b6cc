// Hearing the user: the microphone, the voice detector and its loop, push-to-talk, the microphone
// screen, and an utterance turned into text and a voice emotion.
export { MicrophoneScreen, type MicrophoneScreenProps } from "./MicrophoneScreen";
export { type LevelSource, ListeningLoop, rmsLevel } from "./listeningLoop";
export { browserGetUserMedia, connectMicrophone, type GetUserMedia, kVoiceConstraints, openMicrophone, releaseStream } from "./microphoneStream";
export { OpenMicrophonePage } from "./OpenMicrophonePage";
export { PushToTalk } from "./pushToTalk";
export { transcribe } from "./transcribe";
export { buildTranscribeRequest, littleEndianFloats, rawSamples, type SamplesCallback, type TranscribeRequest } from "./transcribeRequest";
export { heardWords, type Heard, transcribeUtterance } from "./utteranceText";
export { stoppedUtteranceFate, VoiceActivityDetector } from "./voiceActivityDetector";
export { utteranceNotice, utteranceProblem, type UtteranceProblem } from "./utteranceProblem";
export { classifyVoiceEmotion } from "./voiceEmotion";
