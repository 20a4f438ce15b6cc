// Recording with the engine's media recorder: started without a time slice, so the whole utterance
// arrives as one container block when it stops.
import type { OnRecorded, UtteranceRecording, VoiceRecorder } from "./voiceRecorder";
import { reportFailure } from "../../logging";

export type CreateRecorder = (stream: MediaStream) => MediaRecorder;

class MediaRecording implements UtteranceRecording {
  private readonly chunks: Blob[] = [];
  private isDropped = false;

  constructor(
    private readonly recorder: MediaRecorder,
    onRecorded: OnRecorded,
  ) {
    recorder.ondataavailable = (event) => {
      if (event.data.size > 0) this.chunks.push(event.data);
    };
    recorder.onstop = () => {
      if (this.isDropped) return;
      const type = recorder.mimeType ?? "";
      onRecorded({ kind: "container", blob: new Blob(this.chunks, { type }), type }, this);
    };
    recorder.start();
  }

  get isRecording(): boolean {
    return this.recorder.state === "recording";
  }

  stop(): void {
    if (this.isRecording) this.recorder.stop();
  }

  drop(): void {
    this.isDropped = true;
    this.stop();
  }
}

export function mediaVoiceRecorder(stream: MediaStream, createRecorder: CreateRecorder): VoiceRecorder {
  return {
    kind: "media",
    start: (onRecorded) => {
      try {
        return new MediaRecording(createRecorder(stream), onRecorded);
      } catch (error) {
        reportFailure("mediaRecording: start", error);
        return null;
      }
    },
    close: () => {},
  };
}
