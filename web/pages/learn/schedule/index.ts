// When a card comes back: SM-2 scheduling after each rating, the due cards and a deck's counters, and
// the due phrase.
export { deckStats, dueCards, reviewAheadCards } from "./deckStats";
export { dueText } from "./dueText";
export { freshCard, kDayMs, scheduleReview } from "./scheduleReview";
