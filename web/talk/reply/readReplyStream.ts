// Reads one streamed reply to its end under a watchdog that waits at most 30 s for each next event,
// handing each event on in order.
// The turn's abort controller is shared: an interrupt aborts it from outside, the watchdog from inside,
// and the outcome says which.
import { kEndOfReply, parseReplyEvent, type ReplyEvent } from "./replyEvent";
import { ReplyLines } from "./replyLines";
import { browserTimers, type Timers } from "../shared/timers";
import { pageLog, reportDropped, reportFailure } from "../../logging";

export const kWatchdogMs = 30_000;

export type StreamOutcome =
  | { kind: "ended" }
  | { kind: "interrupted" }
  | { kind: "stalled" }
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
 * caller has set "speaking" before and handles the outcome: the turn's end, nothing after an interrupt,
 * the general message after a stall, and `turnFailureMessage` of a failure.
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
  const watchdog = new Watchdog(options.timers ?? browserTimers, options.watchdogMs ?? kWatchdogMs, () => {
    reportFailure(`readReplyStream: ${endpoint}`, "no token within 30s, aborted");
    abort.abort();
  });
  abort.signal.addEventListener("abort", release, { once: true });

  // True once the end marker has been read. Only an event restarts the watchdog: a server that keeps
  // the connection alive with comments or sends lines that do not parse is still giving no reply.
  const handle = async (payloads: string[]): Promise<boolean> => {
    for (const payload of payloads) {
      if (abort.signal.aborted) return false;
      if (payload === kEndOfReply) return true;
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
      if (abort.signal.aborted) break;
      if (done) {
        if (!(await handle(lines.end()))) throw lostConnection();
        break;
      }
      if (await handle(lines.push(value))) {
        release();
        break;
      }
    }
  } catch (error) {
    if (!abort.signal.aborted) return { kind: "failed", error };
  } finally {
    watchdog.stop();
    abort.signal.removeEventListener("abort", release);
  }
  if (watchdog.fired) return { kind: "stalled" };
  if (abort.signal.aborted) return { kind: "interrupted" };
  return { kind: "ended" };
}
