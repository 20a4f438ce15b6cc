// A talk request's parts with nothing gathered, for tests that change only what they are about.
import { noDesktopContext, type TalkRequestParts } from "../talk/turn/talkRequest";

/** The members every talk request carries, in their order, between provider and model and the rest. */
export const alwaysSentMembers = [
  "messages",
  "profile",
  "patternContext",
  "memoryContext",
  "semanticContext",
  "userVoiceEmotion",
  "session_id",
  "location",
  "shapeCatalog",
];

export function requestParts(overrides: Partial<TalkRequestParts> = {}): TalkRequestParts {
  return {
    history: [{ role: "user", content: "hi" }],
    profile: {},
    patternContext: "",
    memoryContext: "",
    semanticContext: "",
    userVoiceEmotion: "calm",
    sessionId: "tab-1",
    shapeCatalog: [],
    documentTitles: [],
    desktop: noDesktopContext,
    userText: "hi",
    isNativeShell: false,
    userLanguage: "en",
    attachment: null,
    file: null,
    meetingTranscript: "",
    ...overrides,
  };
}
