// The talk screen's meeting: the toolbar's start and stop, the save that follows a stop, the chip's
// dismissal, and the held transcript handed to the conversation so every turn carries it.
import { useEffect, useRef, useState } from "react";
import { useLocale } from "../../i18n";
import { bestEffort } from "../../logging";
import { saveMeetingTranscript } from "./saveMeetingTranscript";
import type { TalkSession } from "../session";
import type { Timers } from "../shared/timers";
import { useNativeMeetingCapture } from "./useNativeMeetingCapture";

export interface Meeting {
  isSupported: boolean;
  isCapturing: boolean;
  transcript: string;
  isSaving: boolean;
  isSaveFailed: boolean;
  savedId: string | null;
  error: string | null;
  /** The toolbar's button: starts a capture, or stops the running one and saves its transcript. */
  toggle: () => void;
  /** The chip: drops the transcript, a running capture unsaved, the saved id and the failures. */
  dismiss: () => void;
}

export function useMeeting(session: TalkSession | null, timers: Timers): Meeting {
  const capture = useNativeMeetingCapture(timers);
  const locale = useLocale();
  const [isSaving, setSaving] = useState(false);
  const [isSaveFailed, setSaveFailed] = useState(false);
  const [savedId, setSavedId] = useState<string | null>(null);
  // A save that ends after a new meeting began or the chip was dismissed has nothing left to show.
  const round = useRef(0);

  useEffect(() => {
    if (session) session.conversation.meetingTranscript = capture.transcript;
  }, [session, capture.transcript]);

  const stopAndSave = async () => {
    const started = round.current;
    const transcript = await capture.stopCapture();
    if (transcript.trim() === "" || round.current !== started) return;
    setSaving(true);
    setSaveFailed(false);
    const id = await saveMeetingTranscript(transcript, session?.conversation ?? null, locale);
    if (round.current !== started) return;
    setSavedId(id);
    setSaveFailed(id === null);
    setSaving(false);
  };

  const forgetSave = () => {
    round.current += 1;
    setSavedId(null);
    setSaveFailed(false);
    setSaving(false);
  };

  return {
    isSupported: capture.isSupported,
    isCapturing: capture.isCapturing,
    transcript: capture.transcript,
    isSaving,
    isSaveFailed,
    savedId,
    error: capture.error,
    toggle: () => {
      if (capture.isCapturing) {
        bestEffort(stopAndSave(), "saving the meeting");
        return;
      }
      capture.clearTranscript();
      forgetSave();
      bestEffort(capture.startCapture(), "starting the meeting capture");
    },
    dismiss: () => {
      const wasCapturing = capture.isCapturing;
      capture.clearTranscript();
      capture.clearError();
      if (wasCapturing) bestEffort(capture.stopCapture(), "stopping a dismissed meeting");
      forgetSave();
    },
  };
}
