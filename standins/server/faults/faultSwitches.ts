// Fault switches: a path of the stand-in answers badly on purpose, so tests can watch the page fail
// and recover. Set from a test in-process, through "/__standin/faults", or with --fault at start.

export const kFaultKinds = [
  "500",
  "401",
  "stall-before-headers",
  "stall-after-headers",
  "cut-mid-line",
  "cut-between-events",
  "malformed-events",
  "keepalive-only",
  "endless-reply",
] as const;
export type FaultKind = (typeof kFaultKinds)[number];

/** One line per switch, for the usage text. */
export const kFaultUsage = `fault switches, one per path (CORS preflights always pass):
  at start --fault PATH=KIND; while running PUT /__standin/faults {"path","fault","times","everyMs"},
  GET /__standin/faults to list them, DELETE /__standin/faults[?path=PATH] to clear them. KIND is one of
  500                   answer 500 without running the path's handler
  401                   answer 401 without running the path's handler
  stall-before-headers  accept the request and never answer
  stall-after-headers   run the handler, send its status and headers, then nothing more
  cut-mid-line          send the answer's first line, then half a line, then drop the connection
  cut-between-events    send a stream's first event whole, then drop the connection before the next
                        (a JSON answer is cut like cut-mid-line)
  malformed-events      put lines that carry no event between the events of a stream
                        (a JSON answer is sent cut short, so it does not parse)
  keepalive-only        answer 200 as an event stream and send only ": keepalive" comments
                        (every 5000 ms, or everyMs)
  endless-reply         answer 200 as an event stream of text events of 1 KB each that never ends
                        (one every 10 ms, or everyMs)`;

export const kKeepaliveEveryMs = 5000;
export const kEndlessEveryMs = 10;

/** The pace of a switch set without one. */
export function defaultEveryMs(fault: FaultKind): number {
  return fault === "endless-reply" ? kEndlessEveryMs : kKeepaliveEveryMs;
}

export interface FaultSetting {
  /** The path on the stand-in, as the server sees it ("/talk", "/sync/conversations"). */
  path: string;
  fault: FaultKind;
  /** How many requests get the fault; null: every request until the switch is cleared. */
  times: number | null;
  everyMs: number;
}

export function isFaultKind(text: string): text is FaultKind {
  return (kFaultKinds as readonly string[]).includes(text);
}

export class FaultSwitches {
  private readonly settings = new Map<string, FaultSetting>();

  constructor(initial: readonly FaultSetting[] = []) {
    for (const setting of initial) this.set(setting);
  }

  set(setting: FaultSetting): void {
    this.settings.set(setting.path, setting);
  }

  /** Clears the switch of one path, or every switch. */
  clear(path?: string): void {
    if (path === undefined) this.settings.clear();
    else this.settings.delete(path);
  }

  list(): FaultSetting[] {
    return [...this.settings.values()];
  }

  /** The fault the next request to `path` gets, counting it against the switch's times. */
  take(path: string): FaultSetting | null {
    const setting = this.settings.get(path);
    if (!setting) return null;
    if (setting.times !== null) {
      const times = setting.times - 1;
      if (times <= 0) this.settings.delete(path);
      else this.settings.set(path, { ...setting, times });
    }
    return setting;
  }
}

/** "PATH=KIND" of the command line; null when it is not one. */
export function parseFaultFlag(text: string): FaultSetting | null {
  const at = text.lastIndexOf("=");
  const path = text.slice(0, at);
  const fault = text.slice(at + 1);
  if (at < 0 || !path.startsWith("/") || !isFaultKind(fault)) return null;
  return { path, fault, times: null, everyMs: defaultEveryMs(fault) };
}
