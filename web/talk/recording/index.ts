// Recording the user's words: the recorder a session chooses (media recorder or sample tap) and the
// audio one utterance yields.
export { kRawSampleRate, recordedBytes, type RecordedAudio } from "./recordedAudio";
export { createRecorder, recorderType } from "./recorderType";
export { mediaVoiceRecorder, type CreateRecorder } from "./mediaRecording";
export { chooseVoiceRecorder, openVoiceRecorder, type RecorderChoiceDeps } from "./openVoiceRecorder";
export { resampleMono } from "./resampleMono";
export { SampleTap } from "./sampleTap";
export { type TapPort } from "./tapMessages";
export { sampleVoiceRecorder } from "./sampleRecording";
export type {
  OnRecorded,
  OpenVoiceRecorder,
  RecorderInput,
  RecorderKind,
  UtteranceRecording,
  VoiceRecorder,
} from "./voiceRecorder";
