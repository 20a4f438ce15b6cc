// The simulator's state in the page: keys made when it opens, and one step at a time so that two
// quick presses never work on the same old state.
import { useCallback, useEffect, useRef, useState } from "react";
import { bestEffort, reportDropped } from "../../logging";
import { openSimulator, type SimState } from "./offlineSim";

export interface OfflineSim {
  state: SimState | null;
  step(change: (state: SimState) => SimState | Promise<SimState>): void;
}

export function useOfflineSim(): OfflineSim {
  const [state, setState] = useState<SimState | null>(null);
  const latest = useRef<SimState | null>(null);
  const queue = useRef<Promise<void>>(Promise.resolve());

  useEffect(() => {
    let current = true;
    bestEffort(
      openSimulator().then((opened) => {
        if (!current) return;
        latest.current = opened;
        setState(opened);
      }),
      "making the simulator's device keys",
    );
    return () => {
      current = false;
    };
  }, []);

  const step = useCallback((change: (state: SimState) => SimState | Promise<SimState>) => {
    const next = queue.current.then(async () => {
      if (latest.current === null) return;
      latest.current = await change(latest.current);
      setState(latest.current);
    });
    queue.current = next.catch(reportDropped("useOfflineSim: next"));
    bestEffort(next, "a simulator step");
  }, []);

  return { state, step };
}
