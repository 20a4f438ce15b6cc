// Work whose failure must not stop the caller (a usage event, a cache write, a stream stop) still
// leaves a trace: the failure goes to the page's log with what was being done.

export type DroppedFailureSink = (what: string, error: unknown) => void;

function describe(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "string") return error;
  try {
    return JSON.stringify(error) ?? String(error);
  } catch {
    // Not a failure: a value JSON cannot write (a cycle, a BigInt) still has its own text.
    return String(error);
  }
}

let sink: DroppedFailureSink = (what, error) => {
  console.warn(`[quvo] ${what} failed: ${describe(error)}`);
};

/** Reports a caught failure the caller goes on without: `catch (error) { reportFailure("…", error); … }`. */
export function reportFailure(what: string, error: unknown): void {
  sink(what, error);
}

/**
 * A rejection handler that reports the failure and settles to `fallback` (undefined when none is
 * given): `work.catch(reportDropped("…"))`, `list.catch(reportDropped("…", []))`.
 */
export function reportDropped(what: string): (error: unknown) => undefined;
export function reportDropped<T>(what: string, fallback: T): (error: unknown) => T;
export function reportDropped<T>(what: string, fallback?: T): (error: unknown) => T | undefined {
  return (error) => {
    reportFailure(what, error);
    return fallback;
  };
}

/** Runs `work` to the end without waiting; a rejection is reported and dropped. */
export function bestEffort(work: Promise<unknown>, what: string): void {
  work.catch(reportDropped(what));
}

/** Tests catch the reports instead of the console; returns the sink that was in place. */
export function reportDroppedFailuresTo(next: DroppedFailureSink): DroppedFailureSink {
  const previous = sink;
  sink = next;
  return previous;
}
