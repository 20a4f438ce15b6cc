// The parts a talk session is made of: what the screen draws and the voice-state reference, when it
// listens (pause, resume, interrupt), the microphone it holds, the detector's utterances, the next
// message's extras, the document panel, and the newest of a streaming text drawn once a frame.
export { LatestPerFrame } from "./latestPerFrame";
export { ListeningControl } from "./listeningControl";
export { MessageExtras } from "./messageExtras";
export { SessionDocument } from "./sessionDocument";
export { SessionMicrophone, type DictationInput } from "./sessionMicrophone";
export { initialTalkSnapshot, TalkSnapshotStore, type DocumentPanel, type TalkSnapshot } from "./talkSnapshot";
export { UtteranceDetector } from "./utteranceDetector";
