// The detector's driver: a frame every 33 ms on a timer (not an animation frame, so it runs behind a
// hidden window too), each reading the analyser's 512 time-domain samples into the one buffer every frame
// reuses. Page thread.
import { browserTimers, type Timers } from "../shared/timers";
import { kFrameMs, type VoiceActivityDetector } from "./voiceActivityDetector";

/** The analyser's FFT size, and so the number of samples each frame reads. */
export const kAnalyserSize = 512;
const kRoomReadings = 18;
const kRoomWaitWithoutAnalyserMs = 600;

/** What the loop reads of an analyser node. */
export interface LevelSource {
  getFloatTimeDomainData(samples: Float32Array<ArrayBuffer>): void;
}

/** The square root of the mean of the squared samples. */
export function rmsLevel(samples: Float32Array): number {
  let sum = 0;
  for (const sample of samples) sum += sample * sample;
  return samples.length === 0 ? 0 : Math.sqrt(sum / samples.length);
}

export interface ListeningLoopDeps {
  detector: VoiceActivityDetector;
  analyser: () => LevelSource | null;
  /** Read every frame: the user has not paused and the voice state is still "listening". */
  mayListen: () => boolean;
  /** Each frame's level, and 0 when the loop ends. */
  onLevel: (level: number) => void;
  onOnset: (now: number) => void;
  /** The calibration heard nobody speak: what was recorded while it ran can go. */
  onQuietCalibration: () => void;
  onEnd: () => void;
  timers?: Timers;
  now?: () => number;
}

export class ListeningLoop {
  private readonly samples = new Float32Array(kAnalyserSize);
  private readonly timers: Timers;
  private readonly now: () => number;
  private frame: unknown = null;
  private isRunning = false;

  constructor(private readonly deps: ListeningLoopDeps) {
    this.timers = deps.timers ?? browserTimers;
    this.now = deps.now ?? (() => performance.now());
  }

  get running(): boolean {
    return this.isRunning;
  }

  /** Only one loop runs: starting cancels the pending frame of an earlier one. */
  start(): void {
    this.cancel();
    this.deps.detector.start();
    this.isRunning = true;
    this.schedule();
  }

  /** Cancels the next frame, and with it the end of an utterance still to come. */
  cancel(): void {
    if (this.frame !== null) this.timers.clearTimeout(this.frame);
    this.frame = null;
    this.isRunning = false;
  }

  /**
   * After a turn: 18 readings 33 ms apart, whose loudest raises the floor; 600 ms of waiting when there
   * is no analyser. Gives up, leaving the floor alone, as soon as `isCurrent` says the turn is over.
   */
  async measureRoom(isCurrent: () => boolean): Promise<void> {
    if (!this.deps.analyser()) {
      await this.wait(kRoomWaitWithoutAnalyserMs);
      return;
    }
    const readings: number[] = [];
    for (let reading = 0; reading < kRoomReadings; reading += 1) {
      await this.wait(kFrameMs);
      if (!isCurrent()) return;
      const analyser = this.deps.analyser();
      if (analyser) readings.push(this.read(analyser));
    }
    this.deps.detector.raiseFloor(readings);
  }

  private schedule(): void {
    this.frame = this.timers.setTimeout(this.tick, kFrameMs);
  }

  private readonly tick = () => {
    this.frame = null;
    if (!this.isRunning) return;
    const analyser = this.deps.analyser();
    if (!this.deps.mayListen() || !analyser) {
      this.isRunning = false;
      this.deps.onLevel(0);
      return;
    }
    const level = this.read(analyser);
    this.deps.onLevel(level);
    const now = this.now();
    for (const action of this.deps.detector.step(level, now)) {
      if (action === "onset") this.deps.onOnset(now);
      else if (action === "calibrated") this.deps.onQuietCalibration();
      else this.deps.onEnd();
    }
    if (this.isRunning && this.frame === null) this.schedule();
  };

  private read(analyser: LevelSource): number {
    analyser.getFloatTimeDomainData(this.samples);
    return rmsLevel(this.samples);
  }

  private wait(ms: number): Promise<void> {
    return new Promise((resolve) => this.timers.setTimeout(resolve, ms));
  }
}
