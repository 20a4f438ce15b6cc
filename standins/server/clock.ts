// The stand-in's notion of now, injectable so that tests can move time instead of waiting.

export interface Clock {
  now(): number;
}

export const systemClock: Clock = { now: () => Date.now() };
