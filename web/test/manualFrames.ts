// Animation frames for the page's unit tests that run only when the test says so, 60 to the second.
// Under fake timers each frame first moves the clock on by its length, so timers that ask for a frame
// meanwhile have it drawn in this one.
import { vi } from "vitest";

export interface ManualFrames {
  /** The callbacks asked for and not yet run or cancelled, by handle. */
  pending: Map<number, FrameRequestCallback>;
  run(frames: number): void;
}

export function manualFrames(): ManualFrames {
  const pending = new Map<number, FrameRequestCallback>();
  let nextHandle = 1;
  let now = 0;
  vi.spyOn(window, "requestAnimationFrame").mockImplementation((callback) => {
    pending.set(nextHandle, callback);
    return nextHandle++;
  });
  vi.spyOn(window, "cancelAnimationFrame").mockImplementation((handle) => {
    pending.delete(handle);
  });
  return {
    pending,
    run(frames: number) {
      for (let f = 0; f < frames; f++) {
        if (vi.isFakeTimers()) vi.advanceTimersByTime(1000 / 60);
        const callbacks = [...pending.values()];
        pending.clear();
        now += 1000 / 60;
        callbacks.forEach((callback) => callback(now));
      }
    },
  };
}
