// A page's reads from the server: the time limit of a load, a call that got no answer, the text shown
// of a failure, and what stands where the content would be while it loads or after it failed.
export { answerOrNone } from "./answerOrNone";
export { LoadFailure } from "./LoadFailure";
export { isPastLimit, kGenerationLimitMs, kLoadLimitMs, loadLimitSignal } from "./loadLimit";
export { Placeholder } from "./Placeholder";
export { serverErrorText } from "./serverErrorText";
export { isUnanswered } from "./unanswered";
