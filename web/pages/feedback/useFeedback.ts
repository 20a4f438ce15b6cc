// The feedback page's data: the history kept on this device and the sending of a report, which is
// kept and thanked for only when the server took it.
import { useCallback, useEffect, useRef, useState } from "react";
import { ApiError } from "../../api";
import { localStore } from "../../memory";
import { sendFeedback } from "./feedbackApi";
import { feedbackBody, kFeedbackHistoryKey, parseHistory, reportOf, type FeedbackForm, type FeedbackReport } from "./feedbackReport";
import { reportDropped } from "../../logging";

export const kThanksMs = 4000;

export type SendOutcome = "sent" | "refused" | "failed";

export interface FeedbackHistory {
  history: FeedbackReport[];
  sending: boolean;
  thanked: boolean;
  /** Resolves with what became of the report; the form is cleared by the caller only on "sent". */
  send(form: FeedbackForm): Promise<SendOutcome>;
}

export function useFeedback(enabled: boolean): FeedbackHistory {
  const [history, setHistory] = useState<FeedbackReport[]>([]);
  const [sending, setSending] = useState(false);
  const [thanked, setThanked] = useState(false);
  const thanksTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const kept = useRef<FeedbackReport[]>([]);

  useEffect(() => {
    if (!enabled) return;
    let current = true;
    localStore
      .getMeta(kFeedbackHistoryKey)
      .then((text) => {
        if (!current) return;
        kept.current = parseHistory(text);
        setHistory(kept.current);
      })
      .catch(reportDropped("useFeedback: getMeta"));
    return () => {
      current = false;
    };
  }, [enabled]);

  useEffect(() => () => clearTimeout(thanksTimer.current), []);

  const send = useCallback(async (form: FeedbackForm): Promise<SendOutcome> => {
    setSending(true);
    try {
      await sendFeedback(feedbackBody(form));
    } catch (error) {
      return error instanceof ApiError ? "refused" : "failed";
    } finally {
      setSending(false);
    }
    kept.current = [reportOf(form, new Date()), ...kept.current];
    setHistory(kept.current);
    localStore.setMeta(kFeedbackHistoryKey, JSON.stringify(kept.current)).catch(reportDropped("useFeedback: setMeta"));
    setThanked(true);
    clearTimeout(thanksTimer.current);
    thanksTimer.current = setTimeout(() => setThanked(false), kThanksMs);
    return "sent";
  }, []);

  return { history, sending, thanked, send };
}
