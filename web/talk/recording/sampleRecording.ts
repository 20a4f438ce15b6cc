// Recording from the sample tap: the utterance's samples at the context's rate, resampled to the
// server's 16 kHz mono when it stops.
import { kRawSampleRate } from "./recordedAudio";
import { resampleMono } from "./resampleMono";
import type { SampleTap, TapCapture } from "./sampleTap";
import type { OnRecorded, UtteranceRecording, VoiceRecorder } from "./voiceRecorder";
import { reportDropped } from "../../logging";

class SampleRecording implements UtteranceRecording {
  private recording = true;
  private readonly capture: TapCapture;

  constructor(
    private readonly tap: SampleTap,
    private readonly onRecorded: OnRecorded,
  ) {
    this.capture = tap.capture();
  }

  get isRecording(): boolean {
    return this.recording;
  }

  stop(): void {
    if (!this.recording) return;
    this.recording = false;
    this.capture
      .finish()
      .then((samples) => {
        this.onRecorded({ kind: "samples", samples: resampleMono(samples, this.tap.sampleRate, kRawSampleRate) }, this);
      })
      .catch(reportDropped("sampleRecording: finish"));
  }

  drop(): void {
    this.recording = false;
    this.capture.cancel();
  }
}

export function sampleVoiceRecorder(tap: SampleTap): VoiceRecorder {
  return {
    kind: "samples",
    start: (onRecorded) => new SampleRecording(tap, onRecorded),
    close: () => tap.close(),
  };
}
