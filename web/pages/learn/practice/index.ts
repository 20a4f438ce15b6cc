// A practice session: its batch, grading and score, on screen card by card and then summed up.
export { type PracticeSession, type SessionMode, startSession } from "./practiceSession";
export { PracticeView } from "./PracticeView";
