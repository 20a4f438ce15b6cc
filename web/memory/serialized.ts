// Runs a step one call at a time, in call order: a step that reads and then writes cannot interleave
// with another run of itself.

export function serialized(step: () => Promise<void>): () => Promise<void> {
  let tail: Promise<void> = Promise.resolve();
  return () => {
    const run = tail.then(step);
    tail = run.catch(() => undefined);
    return run;
  };
}
