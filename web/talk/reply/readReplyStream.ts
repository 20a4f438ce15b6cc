// Reads one streamed reply to its end under a watchdog that waits at most 30 s for each next event,
// handing each event on in order, and within a bounded length and duration: a reply that goes on past
// them is cut where it stands.
// The turn's abort controller is shared: an interrupt aborts it from outside, the watchdog from inside,
// and the outcome says which.
import { kEndOfReply, parseReplyEvent, type ReplyEvent } from "./replyEvent";
import { ReplyLines } from "./replyLines";
import { browserTimers, type Timers } from "../shared/timers";
import { pageLog, reportDropped, reportFailure } from "../../logging";

export const kWatchdogMs = 30_000;
/** Characters of event data one reply may bring: several times the longest answer or document a model
 * writes in one turn, and still small enough for the page to hold and show. */
export const kMaxReplyLength = 200_000;
/** How long one reply may stream: a long answer at a slow model's pace ends well within it. */
export const kMaxReplyMs = 300_000;

export type StreamOutcome =
  | { kind: "ended" }
  | { kind: "interrupted" }
  | { kind: "stalled" }
  /** Past the length or the duration a reply may have; the events before the cut were handed on. */
  | { kind: "cut"; reason: "length" | "duration" }
  | { kind: "failed"; error: unknown };

export interface ReplyStreamOptions {
  /** An answer without a body is a failed turn. */
  body: ReadableStream<Uint8Array> | null;
  endpoint: string;
  /** Aborted by an interrupt or the next turn; the watchdog aborts it too. */
  abort: AbortController;
  onEvent: (event: ReplyEvent) => void | Promise<void>;
  timers?: Timers;
  watchdogMs?: number;
  maxLength?: number;
  maxDurationMs?: number;
}

class Watchdog {
  private handle: unknown = null;
  fired = false;

  constructor(
    private readonly timers: Timers,
    private readonly ms: number,
    private readonly onFire: () => void,
  ) {}

  restart(): void {
    this.stop();
    this.handle = this.timers.setTimeout(() => {
      this.handle = null;
      this.fired = true;
      this.onFire();
    }, this.ms);
  }

  stop(): void {
    if (this.handle !== null) this.timers.clearTimeout(this.handle);
    this.handle = null;
  }
}

// Some hosts end the body quietly when the connection drops in the middle of it: a body that ends
// before the end marker is that drop, not a whole reply, whether it broke off inside a line or between two.
function lostConnection(): TypeError {
  return new TypeError("the network connection was lost before the end of the reply");
}

/**
 * Events that follow the end marker are not read, and the body is let go rather than waited out. The
 * caller handles the outcome: the turn's end, nothing after an interrupt,
 * the "took too long" message after a stall, the turn's end with a notice after a cut, and
 * `turnFailureMessage` of a failure.
 */
export async function readReplyStream(options: ReplyStreamOptions): Promise<StreamOutcome> {
  const { abort, endpoint, body } = options;
  pageLog.info("streaming started", endpoint);
  if (body === null) return { kind: "failed", error: new Error("the reply has no body") };
  if (abort.signal.aborted) {
    body.cancel().catch(reportDropped("readReplyStream: cancel"));
    return { kind: "interrupted" };
  }
  const reader = body.getReader();
  const lines = new ReplyLines();
  const release = () => {
    reader.cancel().catch(reportDropped("readReplyStream: cancel"));
  };
  const timers = options.timers ?? browserTimers;
  const watchdog = new Watchdog(timers, options.watchdogMs ?? kWatchdogMs, () => {
    reportFailure(`readReplyStream: ${endpoint}`, "no token within 30s, aborted");
    abort.abort();
  });
  abort.signal.addEventListener("abort", release, { once: true });
  const maxLength = options.maxLength ?? kMaxReplyLength;
  let received = 0;
  let cut: "length" | "duration" | null = null;
  const cutAt = (reason: "length" | "duration") => {
    cut = reason;
    reportFailure(`readReplyStream: ${endpoint}`, `the reply went past its ${reason}, cut`);
    release();
  };
  const endOfTime = timers.setTimeout(() => cutAt("duration"), options.maxDurationMs ?? kMaxReplyMs);

  // True once the end marker has been read. Only an event restarts the watchdog: a server that keeps
  // the connection alive with comments or sends lines that do not parse is still giving no reply.
  const handle = async (payloads: string[]): Promise<boolean> => {
    for (const payload of payloads) {
      if (abort.signal.aborted || cut !== null) return false;
      if (payload === kEndOfReply) return true;
      received += payload.length;
      if (received > maxLength) {
        cutAt("length");
        return false;
      }
      const event = parseReplyEvent(payload);
      if (!event) continue;
      watchdog.restart();
      await options.onEvent(event);
    }
    return false;
  };

  try {
    watchdog.restart();
    for (;;) {
      const { done, value } = await reader.read();
      if (abort.signal.aborted || cut !== null) break;
      if (done) {
        if (!(await handle(lines.end()))) throw lostConnection();
        break;
      }
      if (await handle(lines.push(value))) {
        release();
        break;
      }
      if (cut !== null) break;
    }
  } catch (error) {
    if (!abort.signal.aborted && cut === null) return { kind: "failed", error };
  } finally {
    watchdog.stop();
    timers.clearTimeout(endOfTime);
    abort.signal.removeEventListener("abort", release);
  }
  if (watchdog.fired) return { kind: "stalled" };
  if (cut !== null) return { kind: "cut", reason: cut };
  if (abort.signal.aborted) return { kind: "interrupted" };
  return { kind: "ended" };
}
