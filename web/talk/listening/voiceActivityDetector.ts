// The detector that cuts the user's speech into utterances: a running noise floor, a short calibration,
// a threshold above the floor, and an utterance that ends after 1.1 s of quiet. Pure: it is given one
// level per frame with the frame's time, and answers what should happen.
//
// The session already reads "Listening" while the detector calibrates, so words said then must count:
// the floor is taken from the calibration's quiet frames alone, and a calibration that heard speech ends
// in an onset (the caller records from the calibration's start).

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
const kCalibrationFrames = Math.ceil(kCalibrationMs / kFrameMs);
/** The calibration's first guess at the room comes from this many of its quietest frames. */
const kQuietestFrames = 3;

function thresholdOver(noiseFloor: number): number {
  return Math.max(kMinimumThreshold, kThresholdOverFloor * noiseFloor);
}

/**
 * "onset": speech began (barge-in, and a recording may start; at the end of a calibration, it began
 * during it); "end": the utterance is over; "calibrated": a calibration heard nobody speak.
 */
export type DetectorAction = "onset" | "end" | "calibrated";

export class VoiceActivityDetector {
  /** Survives loops, utterances and turns. */
  noiseFloor = kInitialNoiseFloor;
  private calibratedMs = 0;
  /** The calibration's levels in frame order, and a copy sorted to find the quietest; made once. */
  private readonly calibrationLevels = new Float32Array(kCalibrationFrames);
  private readonly sortedLevels = new Float32Array(kCalibrationFrames);
  private calibrationFrames = 0;
  private speaking = false;
  /** The end timer: when the utterance ends unless a loud frame comes first. */
  private endAt: number | null = null;

  /** A new loop: not speaking, no end pending, calibrating unless the floor was measured already. */
  start(): void {
    this.speaking = false;
    this.endAt = null;
    this.calibratedMs = this.noiseFloor > kCalibratedFloor ? kCalibrationMs : 0;
    this.calibrationFrames = 0;
  }

  /** This loop measures the room before it tells speech: whatever is said meanwhile should be recorded. */
  get isCalibrating(): boolean {
    return this.calibratedMs < kCalibrationMs;
  }

  get threshold(): number {
    return thresholdOver(this.noiseFloor);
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
      this.calibrationLevels[this.calibrationFrames] = level;
      this.calibrationFrames += 1;
      this.calibratedMs += kFrameMs;
      if (this.calibratedMs >= kCalibrationMs) actions.push(this.endCalibration(now));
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

  /**
   * The calibration's quietest frames give a first floor; the floor is then the mean of every frame that
   * floor's threshold calls quiet, so speech stays out of it. A frame over the final threshold was
   * speech: the utterance began in the calibration and, unless its last loud frame is this one, ends
   * 1.1 s after that frame.
   */
  private endCalibration(now: number): DetectorAction {
    const count = this.calibrationFrames;
    const sorted = this.sortedLevels.subarray(0, count);
    sorted.set(this.calibrationLevels.subarray(0, count));
    sorted.sort();
    const quietest = Math.min(count, kQuietestFrames);
    let sum = 0;
    for (let index = 0; index < quietest; index += 1) sum += sorted[index] ?? 0;
    const roughThreshold = thresholdOver(sum / quietest);
    let quiet = 0;
    sum = 0;
    for (const level of sorted) {
      if (level > roughThreshold) break;
      sum += level;
      quiet += 1;
    }
    this.noiseFloor = sum / quiet;
    let lastLoud = -1;
    for (let index = count - 1; index >= 0 && lastLoud < 0; index -= 1) {
      if ((this.calibrationLevels[index] ?? 0) > this.threshold) lastLoud = index;
    }
    if (lastLoud < 0) return "calibrated";
    this.speaking = true;
    const framesSinceLoud = count - 1 - lastLoud;
    this.endAt = framesSinceLoud === 0 ? null : now - framesSinceLoud * kFrameMs + kEndOfUtteranceMs;
    return "onset";
  }

  /** After a turn: the loudest reading raises the floor, which is never lowered here. */
  raiseFloor(readings: readonly number[]): void {
    const loudest = Math.max(...readings);
    if (loudest > this.noiseFloor) this.noiseFloor = loudest;
  }
}

export interface StoppedUtterance {
  onsetAt: number;
  stoppedAt: number;
  /** The session still listens (not paused, the voice state "listening") when the recorder stops. */
  isListening: boolean;
}

/** "stale": the session has moved on and the words go nowhere; "tooShort": worth telling, not sending. */
export type UtteranceFate = "send" | "stale" | "tooShort";

/**
 * What becomes of a stopped recording, before its audio is judged. The trailing 1.1 s of quiet count
 * towards its length, so the length rule catches only recordings that mute or pause cut short.
 */
export function stoppedUtteranceFate(utterance: StoppedUtterance): UtteranceFate {
  if (!utterance.isListening) return "stale";
  return utterance.stoppedAt - utterance.onsetAt < kMinimumUtteranceMs ? "tooShort" : "send";
}
