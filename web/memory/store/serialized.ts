// Runs a step one call at a time, in call order: a step that reads and then writes cannot interleave
// with another run of itself.

import { reportDropped } from "../../logging";

export function serialized<Args extends unknown[], Result>(
  step: (...args: Args) => Promise<Result>,
): (...args: Args) => Promise<Result> {
  let tail: Promise<unknown> = Promise.resolve();
  return (...args) => {
    const run = tail.then(() => step(...args));
    tail = run.catch(reportDropped("serialized: run"));
    return run;
  };
}
