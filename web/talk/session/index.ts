// The talk session as the rest of the talk loop sees it: the session and its hook, what the screen
// draws, a page's own recording taking the microphone, the mark that this browser has talked, and the
// end-to-end tests' hook. The parts it is made of stay inside this folder.
export { browserSessionDeps, TalkSession, type TalkSessionDeps } from "./talkSession";
export { useTalkSession, type TalkSessionBindings, type VoiceStateReport } from "./useTalkSession";
export { initialTalkSnapshot, type DocumentPanel, type TalkSnapshot } from "./talkSnapshot";
export { takeMicrophoneForPage } from "./pageRecording";
export { hasSessionKey, talkedEvent } from "./talkedMark";
export { installTalkTestHook } from "./testHook";
