// Where the orb's shapes and particles get their randomness; a seeded source makes them repeatable.

/** Returns a uniform value in [0, 1), like Math.random. */
export type RandomSource = () => number;

export const defaultRandom: RandomSource = Math.random;

/** A small, fast seeded generator (mulberry32): the same seed always yields the same sequence. */
export function seededRandom(seed: number): RandomSource {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let mixed = state;
    mixed = Math.imul(mixed ^ (mixed >>> 15), mixed | 1);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), mixed | 61);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296;
  };
}
