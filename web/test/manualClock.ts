// Timers a test moves by hand: callbacks run in time order when the clock is advanced past them, and
// everything else (stores, fetches, streams) keeps the real event loop.
import type { Timers } from "../talk/shared/timers";

interface Entry {
  id: number;
  at: number;
  run: () => void;
  every: number | null;
}

export interface ManualClock extends Timers {
  now(): number;
  /** Moves time on, running each due callback at its own time, with the real event loop let through after each. */
  advance(ms: number): Promise<void>;
  /** How many timers are waiting. */
  pending(): number;
}

/** Lets promise chains that wait on real I/O (IndexedDB, the SQL transport, fetch bodies) move on. */
export async function settle(rounds = 20): Promise<void> {
  for (let round = 0; round < rounds; round += 1) await new Promise((resolve) => setTimeout(resolve, 0));
}

export function manualClock(start = 0): ManualClock {
  let time = start;
  let nextId = 1;
  const entries = new Map<number, Entry>();
  const add = (run: () => void, ms: number, every: number | null) => {
    const id = nextId++;
    entries.set(id, { id, at: time + Math.max(0, ms), run, every });
    return id;
  };
  const remove = (handle: unknown) => {
    entries.delete(handle as number);
  };
  return {
    now: () => time,
    setTimeout: (run, ms) => add(run, ms, null),
    clearTimeout: remove,
    setInterval: (run, ms) => add(run, ms, Math.max(1, ms)),
    clearInterval: remove,
    pending: () => entries.size,
    async advance(ms) {
      const end = time + ms;
      for (;;) {
        const due = [...entries.values()].filter((entry) => entry.at <= end).sort((a, b) => a.at - b.at || a.id - b.id)[0];
        if (!due) break;
        time = due.at;
        if (due.every === null) entries.delete(due.id);
        else due.at += due.every;
        due.run();
        await settle(2);
      }
      time = end;
      await settle();
    },
  };
}
