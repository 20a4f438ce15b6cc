// The simulator's state in the page: keys made when it opens, and one step at a time so that two
// quick presses never work on the same old state.
import { useCallback, useEffect, useRef } from "react";
import { reportDropped } from "../../../logging";
import { loadedOr, useLoad } from "../../shared";
import { openSimulator, type SimState } from "./offlineSim";

export interface OfflineSim {
  state: SimState | null;
  step(change: (state: SimState) => SimState | Promise<SimState>): void;
}

export function useOfflineSim(): OfflineSim {
  const { load, show } = useLoad(() => openSimulator(), [], "making the simulator's device keys");
  const state = loadedOr<SimState | null>(load, null);
  const latest = useRef<SimState | null>(null);
  const queue = useRef<Promise<void>>(Promise.resolve());
  useEffect(() => {
    if (latest.current === null) latest.current = state;
  }, [state]);

  const step = useCallback(
    (change: (state: SimState) => SimState | Promise<SimState>) => {
      const next = queue.current.then(async () => {
        if (latest.current === null) return;
        latest.current = await change(latest.current);
        show(latest.current);
      });
      // The queue goes on after a failed step; the failure is reported once, here.
      queue.current = next.catch(reportDropped("a simulator step"));
    },
    [show],
  );

  return { state, step };
}
