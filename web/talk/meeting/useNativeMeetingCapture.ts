// The talk screen's meeting capture: its state for rendering, the capture's actions, and the shell's
// listeners removed when the screen unmounts. The error comes translated.
import { useEffect, useState, useSyncExternalStore } from "react";
import { useTranslator } from "../../i18n";
import { MeetingCapture } from "./meetingCapture";
import type { Timers } from "../shared/timers";

export interface NativeMeetingCapture {
  isSupported: boolean;
  isCapturing: boolean;
  transcript: string;
  startCapture: () => Promise<void>;
  /** Resolves with the transcript to keep once the capture has ended. */
  stopCapture: () => Promise<string>;
  clearTranscript: () => void;
  clearError: () => void;
  error: string | null;
}

export function useNativeMeetingCapture(timers: Timers): NativeMeetingCapture {
  const t = useTranslator("talk");
  const [capture] = useState(() => new MeetingCapture(timers));
  const state = useSyncExternalStore(capture.subscribe, capture.snapshot);
  useEffect(() => () => capture.dispose(), [capture]);
  const { error } = state;
  return {
    isSupported: capture.isSupported,
    isCapturing: state.isCapturing,
    transcript: state.transcript,
    startCapture: () => capture.startCapture(),
    stopCapture: () => capture.stopCapture(),
    clearTranscript: () => capture.clearTranscript(),
    clearError: () => capture.clearError(),
    error: error === null ? null : error.kind === "screenRecording" ? t("screenRecordingPermission") : error.message,
  };
}
