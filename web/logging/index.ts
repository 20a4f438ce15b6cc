// How the page reports what it could not do when nobody waits for the answer, and what it did.
export { bestEffort, reportDropped, reportFailure, reportDroppedFailuresTo, type DroppedFailureSink } from "./bestEffort";
export { pageLog } from "./pageLog";
export { reportRecoveredRender } from "./recoveredRender";
