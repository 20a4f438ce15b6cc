// The feedback dialog's state: its type and text, sending and the thanks that close it, and dictation
// into the text over the talk session's microphone.
import { useCallback, useEffect, useRef, useState } from "react";
import { FeedbackDictation } from "./feedbackDictation";
import { feedbackBody, sendFeedback, type FeedbackType } from "./feedbackReport";
import type { TalkSession, TalkSessionDeps } from "../session";
import { transcribeUtterance } from "../listening";
import { reportDropped, reportFailure } from "../../logging";

export const kThanksMs = 2_500;

/** How the dialog is closed: its button, a click outside it, or by itself after the thanks. */
export type FeedbackClose = "button" | "outside" | "sent";

export interface FeedbackDialogState {
  isOpen: boolean;
  type: FeedbackType;
  message: string;
  isSending: boolean;
  isSent: boolean;
  isDictating: boolean;
}

const closed: FeedbackDialogState = {
  isOpen: false,
  type: "idea",
  message: "",
  isSending: false,
  isSent: false,
  isDictating: false,
};

export function useFeedbackDialog(session: TalkSession | null, deps: TalkSessionDeps) {
  const [state, setState] = useState(closed);
  const dictation = useRef<FeedbackDictation | null>(null);
  const thanksTimer = useRef<unknown>(null);
  const { timers } = deps;

  const stopDictation = useCallback(() => {
    dictation.current?.stop();
    dictation.current = null;
    setState((current) => ({ ...current, isDictating: false }));
  }, []);

  const clearThanksTimer = useCallback(() => {
    if (thanksTimer.current !== null) timers.clearTimeout(thanksTimer.current);
    thanksTimer.current = null;
  }, [timers]);

  const close = useCallback(
    (how: FeedbackClose) => {
      if (how === "outside" && state.isSending) return;
      clearThanksTimer();
      setState((current) => ({
        ...current,
        isOpen: false,
        message: how === "sent" ? current.message : "",
        isSent: how === "outside" ? false : current.isSent,
      }));
      stopDictation();
    },
    [state.isSending, clearThanksTimer, stopDictation],
  );

  const open = useCallback(() => {
    clearThanksTimer();
    setState((current) => ({ ...current, isOpen: true, isSent: false }));
  }, [clearThanksTimer]);

  const send = useCallback(async () => {
    if (!session || state.isSending || state.message.trim() === "") return;
    setState((current) => ({ ...current, isSending: true }));
    const body = feedbackBody(state.type, state.message, session.conversation.history, session.voiceState);
    try {
      await sendFeedback(body);
    } catch (error) {
      reportFailure("useFeedbackDialog: send", error);
      // The text stays for another try.
      setState((current) => ({ ...current, isSending: false }));
      return;
    }
    setState((current) => ({ ...current, isSending: false, isSent: true, message: "" }));
    thanksTimer.current = timers.setTimeout(() => close("sent"), kThanksMs);
  }, [session, state.isSending, state.message, state.type, timers, close]);

  const toggleDictation = useCallback(() => {
    if (dictation.current) {
      stopDictation();
      return;
    }
    if (!session) return;
    const made = new FeedbackDictation({
      input: () => session.dictationInput(),
      setSessionDictating: (isDictating) => session.setDictating(isDictating),
      transcribe: (audio, context) => transcribeUtterance(audio, context),
      onWords: (words) =>
        setState((current) => ({ ...current, message: current.message === "" ? words : `${current.message} ${words}` })),
      timers,
      now: deps.now,
    });
    dictation.current = made;
    setState((current) => ({ ...current, isDictating: true }));
    made
      .start()
      .then((isListening) => {
        if (!isListening && dictation.current === made) stopDictation();
      })
      .catch(reportDropped("useFeedbackDialog: start"));
  }, [session, deps, timers, stopDictation]);

  useEffect(
    () => () => {
      dictation.current?.stop();
      clearThanksTimer();
    },
    [clearThanksTimer],
  );

  return {
    state,
    open,
    close,
    send,
    toggleDictation,
    setType: (type: FeedbackType) => setState((current) => ({ ...current, type })),
    setMessage: (message: string) => setState((current) => ({ ...current, message })),
  };
}
