import { kRequestLimitMs } from "../../../api";

// How long a page waits for a load before it calls it failed: a request that never answers must not
// leave its placeholders up for as long as one cares to wait.
export const kLoadLimitMs = 10_000;
/** How long a page waits for the server to write something for the person (a deck, a document): a model
 * writing a long piece may take tens of seconds, far longer than a list, but a person waits no longer.
 * As long as the server client's own limit for a request without a signal. */
export const kGenerationLimitMs = kRequestLimitMs;

/** The signal a load passes to its request; it aborts once the page's time limit has passed, or as soon
 * as `within` aborts (the page moved on). Built on the page's own timer (not AbortSignal.timeout), which
 * tests can run forward. */
export function loadLimitSignal(within?: AbortSignal, ms: number = kLoadLimitMs): AbortSignal {
  const controller = new AbortController();
  if (within?.aborted) {
    controller.abort(within.reason);
    return controller.signal;
  }
  const timer = setTimeout(() => controller.abort(new DOMException("The page's time limit passed", "TimeoutError")), ms);
  within?.addEventListener(
    "abort",
    () => {
      clearTimeout(timer);
      controller.abort(within.reason);
    },
    { once: true },
  );
  return controller.signal;
}

/** Whether a signal of `loadLimitSignal` ended because its time limit passed, not because the page moved on. */
export function isPastLimit(signal: AbortSignal): boolean {
  return signal.aborted && signal.reason instanceof DOMException && signal.reason.name === "TimeoutError";
}
