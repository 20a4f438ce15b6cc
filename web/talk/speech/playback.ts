// What both ways of playing a piece of speech share: the caller's controls, and the level the orb shows.
import type { Timers } from "../shared/timers";

export interface PlaybackOptions {
  /** The turn's speech signal: playback stops the moment it fires. */
  signal?: AbortSignal;
  onAmplitude?: (level: number) => void;
  /** 1 normally, lower while push-to-talk is held; read again on every tick. */
  volume?: { readonly current: number };
}

export interface PlaybackDeps {
  timers: Timers;
  random: () => number;
}

export const kPlaybackTickMs = 120;

export function clampedVolume(options: PlaybackOptions): number {
  const volume = options.volume?.current ?? 1;
  return Number.isFinite(volume) ? Math.min(1, Math.max(0, volume)) : 1;
}

/** Not measured from the sound: enough movement for the orb to look as if it speaks. */
export function syntheticLevel(random: () => number): number {
  return 0.25 + random() * 0.25;
}

/**
 * Calls `stop` exactly once, whichever comes first: `finish`, or the signal. Clears the ticker and
 * drops the orb's level to 0 before the playback is told to stop.
 */
export function playbackEnd(options: PlaybackOptions, deps: PlaybackDeps, stop: () => void) {
  let ticker: unknown = null;
  let isDone = false;
  let resolveDone!: () => void;
  const done = new Promise<void>((resolve) => {
    resolveDone = resolve;
  });
  const finish = () => {
    if (isDone) return;
    isDone = true;
    if (ticker !== null) deps.timers.clearInterval(ticker);
    options.signal?.removeEventListener("abort", finish);
    options.onAmplitude?.(0);
    stop();
    resolveDone();
  };
  options.signal?.addEventListener("abort", finish, { once: true });
  const tick = (follow: (volume: number) => void) => {
    if (isDone || ticker !== null) return;
    ticker = deps.timers.setInterval(() => {
      follow(clampedVolume(options));
      options.onAmplitude?.(syntheticLevel(deps.random));
    }, kPlaybackTickMs);
  };
  return { finish, tick, done, isDone: () => isDone };
}
