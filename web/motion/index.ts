// The clock that the motion of a page at rest keeps to.
export { kRestingBeatMs, onRestingBeat } from "./restingBeat";
