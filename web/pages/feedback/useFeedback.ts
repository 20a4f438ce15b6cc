// The feedback page's data: the history kept on this device and the sending of a report, which is
// kept and thanked for only when the server took it.
import { writeStoredJson } from "../../storage";
import { useCallback, useEffect, useRef, useState } from "react";
import { loadedOr, useLoad } from "../shared";
import { ApiError } from "../../api";
import { localStore } from "../../memory";
import { sendFeedback } from "./feedbackApi";
import { feedbackBody, kFeedbackHistoryKey, parseHistory, reportOf, type FeedbackForm, type FeedbackReport } from "./feedbackReport";
import { reportDropped } from "../../logging";

export const kThanksMs = 4000;
const kNoHistory: FeedbackReport[] = [];

export type SendOutcome = "sent" | "refused" | "failed";

export interface FeedbackHistory {
  history: FeedbackReport[];
  sending: boolean;
  thanked: boolean;
  /** Resolves with what became of the report; the form is cleared by the caller only on "sent". */
  send(form: FeedbackForm): Promise<SendOutcome>;
}

export function useFeedback(enabled: boolean): FeedbackHistory {
  const [sending, setSending] = useState(false);
  const [thanked, setThanked] = useState(false);
  const thanksTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const { load, show } = useLoad(
    enabled ? async () => parseHistory(await localStore.getMeta(kFeedbackHistoryKey)) : null,
    [enabled],
    "useFeedback: getMeta",
  );
  const history = loadedOr(load, kNoHistory);
  // A send that resolves after a re-render must add to the history as it then stands.
  const kept = useRef(history);
  useEffect(() => {
    kept.current = history;
  }, [history]);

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
    show(kept.current);
    writeStoredJson(localStore, kFeedbackHistoryKey, kept.current).catch(reportDropped("useFeedback: setMeta"));
    setThanked(true);
    clearTimeout(thanksTimer.current);
    thanksTimer.current = setTimeout(() => setThanked(false), kThanksMs);
    return "sent";
  }, [show]);

  return { history, sending, thanked, send };
}
