// The newest of the values given within one display frame, handed on once in that frame: a reply that
// streams in many small pieces is drawn once a frame, not once a piece. Page thread.

export type ScheduleFrame = (run: () => void) => void;

// A page without frames (a hidden one draws none) still hands the value on at `flush`.
const nextFrame: ScheduleFrame = (run) => {
  if (typeof globalThis.requestAnimationFrame === "function") globalThis.requestAnimationFrame(() => run());
  else globalThis.setTimeout(run, 16);
};

export class LatestPerFrame<T> {
  private pending: { value: T } | null = null;
  private isScheduled = false;

  constructor(
    private readonly deliver: (value: T) => void,
    private readonly schedule: ScheduleFrame = nextFrame,
  ) {}

  push(value: T): void {
    this.pending = { value };
    if (this.isScheduled) return;
    this.isScheduled = true;
    this.schedule(() => {
      this.isScheduled = false;
      this.flush();
    });
  }

  /** Hands on what waits now, before anything that must come after it. */
  flush(): void {
    const pending = this.pending;
    this.pending = null;
    if (pending !== null) this.deliver(pending.value);
  }
}
