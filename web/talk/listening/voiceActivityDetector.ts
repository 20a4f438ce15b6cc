// The detector that cuts the user's speech into utterances: a running noise floor, a short calibration,
// a threshold above the floor, and an utterance that ends after 1.1 s of quiet. Pure: it is given one
// level per frame with the frame's time, and answers what should happen.

export const kFrameMs = 33;
export const kInitialNoiseFloor = 0.01;
export const kCalibrationMs = 900;
/** A floor above this was measured before (an earlier loop, or the room after a turn): no calibration. */
export const kCalibratedFloor = 0.015;
export const kMinimumThreshold = 0.03;
export const kThresholdOverFloor = 2.5;
export const kEndOfUtteranceMs = 1_100;
export const kMinimumUtteranceBytes = 500;
export const kMinimumUtteranceMs = 250;

/** "onset": speech began (barge-in, and a recording may start); "end": the utterance is over. */
export type DetectorAction = "onset" | "end";

export class VoiceActivityDetector {
  /** Survives loops, utterances and turns. */
  noiseFloor = kInitialNoiseFloor;
  private calibratedMs = 0;
  private speaking = false;
  /** The end timer: when the utterance ends unless a loud frame comes first. */
  private endAt: number | null = null;

  /** A new loop: not speaking, no end pending, calibrating unless the floor was measured already. */
  start(): void {
    this.speaking = false;
    this.endAt = null;
    this.calibratedMs = this.noiseFloor > kCalibratedFloor ? kCalibrationMs : 0;
  }

  get threshold(): number {
    return Math.max(kMinimumThreshold, kThresholdOverFloor * this.noiseFloor);
  }

  get isSpeaking(): boolean {
    return this.speaking;
  }

  step(level: number, now: number): DetectorAction[] {
    const actions: DetectorAction[] = [];
    if (this.endAt !== null && now >= this.endAt) {
      this.endAt = null;
      this.speaking = false;
      actions.push("end");
    }
    if (this.calibratedMs < kCalibrationMs) {
      this.noiseFloor = 0.9 * this.noiseFloor + 0.1 * level;
      this.calibratedMs += kFrameMs;
      return actions;
    }
    if (level > this.threshold) {
      this.endAt = null;
      if (!this.speaking) {
        this.speaking = true;
        actions.push("onset");
      }
    } else {
      // The floor follows the room only on quiet frames, so speech never raises it.
      this.noiseFloor = 0.98 * this.noiseFloor + 0.02 * level;
      if (this.speaking && this.endAt === null) this.endAt = now + kEndOfUtteranceMs;
    }
    return actions;
  }

  /** After a turn: the loudest reading raises the floor, which is never lowered here. */
  raiseFloor(readings: readonly number[]): void {
    const loudest = Math.max(...readings);
    if (loudest > this.noiseFloor) this.noiseFloor = loudest;
  }
}

export interface StoppedUtterance {
  bytes: number;
  onsetAt: number;
  stoppedAt: number;
  /** The voice state still reads "listening" when the recorder stops. */
  isListening: boolean;
}

/**
 * Whether a stopped recording goes to transcription. The trailing 1.1 s of quiet count towards its
 * length, so the length rule drops only recordings that mute or pause cut short.
 */
export function keepsUtterance(utterance: StoppedUtterance): boolean {
  return (
    utterance.isListening &&
    utterance.bytes >= kMinimumUtteranceBytes &&
    utterance.stoppedAt - utterance.onsetAt >= kMinimumUtteranceMs
  );
}
