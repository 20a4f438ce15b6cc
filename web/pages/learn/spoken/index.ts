// The spoken answer: recorded from the microphone, transcribed, and scored word by word.
export { canSpeakAnswers, expectedText, SpokenPanel } from "./SpokenPanel";
