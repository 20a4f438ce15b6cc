// The one clock of the motion shown while nothing happens: the resting orb's frames and the idle pill's
// pulse step together on it. On a software GL every drawn frame has the engine composite the whole
// window again, and two paces a little apart would have it drawn twice as often as either alone.
// Main thread only.

/** The time between two beats. */
export const kRestingBeatMs = 200;

/** Each listener in a box of its own, so that one function listening twice is two listeners. */
const listeners = new Set<{ run: () => void }>();
let timer: ReturnType<typeof setTimeout> | undefined;

function beat(): void {
  timer = setTimeout(beat, kRestingBeatMs);
  for (const listener of [...listeners]) if (listeners.has(listener)) listener.run();
}

/** Runs `run` on every beat from the next one on, until the answered function is called. */
export function onRestingBeat(run: () => void): () => void {
  const listener = { run };
  listeners.add(listener);
  timer ??= setTimeout(beat, kRestingBeatMs);
  return () => {
    listeners.delete(listener);
    if (listeners.size > 0 || timer === undefined) return;
    clearTimeout(timer);
    timer = undefined;
  };
}
