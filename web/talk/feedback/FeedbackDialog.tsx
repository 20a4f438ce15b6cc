// The feedback dialog: a type, the text (typed or dictated) and "Send"; then thanks, and it closes by
// itself. A click outside closes it unless it is sending.
import { useTranslator } from "../../i18n";
import { feedbackTypes, type FeedbackType } from "./feedbackReport";
import { MicIcon } from "../TalkIcons";
import { CloseButton, TalkOverlay } from "../TalkOverlay";
import type { FeedbackClose, FeedbackDialogState } from "./useFeedbackDialog";

export interface FeedbackDialogProps {
  state: FeedbackDialogState;
  onClose: (how: FeedbackClose) => void;
  onSend: () => void;
  onToggleDictation: () => void;
  onType: (type: FeedbackType) => void;
  onMessage: (message: string) => void;
}

const typeKeys = { bug: "fbBug", idea: "fbIdea", question: "fbQuestion" } as const;
const placeholderKeys = { bug: "fbBugPlaceholder", idea: "fbIdeaPlaceholder", question: "fbQuestionPlaceholder" } as const;

export function FeedbackDialog({ state, onClose, onSend, onToggleDictation, onType, onMessage }: FeedbackDialogProps) {
  const t = useTranslator("talk");
  const canSend = !state.isSending && state.message.trim() !== "";
  return (
    <TalkOverlay
      label={t("feedbackTitle")}
      onOutside={() => onClose("outside")}
      layerClassName="z-30 flex items-center justify-center bg-black/70 p-6"
      className="w-full max-w-md rounded-2xl border border-white/10 bg-neutral-950 p-5 text-white shadow-2xl"
    >
      <div className="mb-4 flex items-center justify-between">
        <h2 className="text-sm font-medium text-white/90">{t("feedbackTitle")}</h2>
        <CloseButton onClick={() => onClose("button")} />
      </div>
      {state.isSent ? (
        <div className="py-6 text-center" role="status">
          <p className="text-sm text-white/90">{t("thanksFeedback")}</p>
          <p className="mt-1 text-xs text-white/50">{t("meansALot")}</p>
        </div>
      ) : (
        <>
          <div className="mb-3 flex gap-2">
            {feedbackTypes.map((type) => (
              <button
                key={type}
                type="button"
                aria-pressed={state.type === type}
                onClick={() => onType(type)}
                className={`rounded-full px-3 py-1 text-xs ${state.type === type ? "bg-white/20 text-white" : "border border-white/15 text-white/60 hover:bg-white/10"}`}
              >
                {t(typeKeys[type])}
              </button>
            ))}
          </div>
          <div className="relative">
            <textarea
              rows={4}
              autoFocus
              value={state.message}
              onChange={(event) => onMessage(event.target.value)}
              placeholder={state.isDictating ? t("fbListeningPlaceholder") : t(placeholderKeys[state.type])}
              className="w-full resize-none rounded-xl border border-white/15 bg-white/5 p-3 pr-11 text-sm text-white placeholder:text-white/40 focus:border-white/30 focus:outline-none focus:ring-0"
            />
            <button
              type="button"
              onClick={onToggleDictation}
              title={state.isDictating ? t("stopDictating") : t("dictateFeedback")}
              aria-label={state.isDictating ? t("stopDictating") : t("dictateFeedback")}
              aria-pressed={state.isDictating}
              className={`absolute bottom-3 right-2 rounded-full p-1.5 hover:bg-white/10 ${state.isDictating ? "animate-pulse text-red-400" : "text-white/60"}`}
            >
              <MicIcon />
            </button>
          </div>
          <div className="mt-3 flex justify-end">
            <button
              type="button"
              disabled={!canSend}
              onClick={onSend}
              className="rounded-full bg-white px-4 py-1.5 text-xs font-medium text-black disabled:opacity-40"
            >
              {state.isSending ? t("sending") : t("send")}
            </button>
          </div>
        </>
      )}
    </TalkOverlay>
  );
}
