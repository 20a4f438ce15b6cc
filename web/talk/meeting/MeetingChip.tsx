// The meeting's chip above the text form: capturing, saving, saved or failed, or the held transcript.
// Shown while a capture runs or a transcript is held; a failed start shows its reason instead.
import { Link } from "react-router";
import { useTranslator } from "../../i18n";
import { wordCount } from "./meetingTranscript";
import { CloseIcon } from "../TalkIcons";
import type { Meeting } from "./useMeeting";

const chip = "flex max-w-md items-center gap-2 rounded-full border border-white/15 bg-white/5 py-1 text-xs";

function Dot({ colour, isPulsing }: { colour: string; isPulsing: boolean }) {
  return <span aria-hidden="true" className={`h-2 w-2 shrink-0 rounded-full ${colour} ${isPulsing ? "animate-pulse" : ""}`} />;
}

export function MeetingChip({ meeting }: { meeting: Meeting }) {
  const t = useTranslator("talk");
  const { isCapturing, transcript, isSaving, isSaveFailed, savedId, error } = meeting;

  if (!isCapturing && transcript === "") {
    if (error === null) return null;
    return (
      <button type="button" data-testid="meeting-chip" onClick={meeting.dismiss} className={`${chip} px-4 text-left text-red-300`}>
        {error}
      </button>
    );
  }

  if (savedId !== null) {
    return (
      <div data-testid="meeting-chip" className={`${chip} pl-4 pr-1 text-white/70`}>
        <Dot colour="bg-green-400" isPulsing={false} />
        <Link to={`/documents/${encodeURIComponent(savedId)}`} className="truncate hover:text-white">
          {t("transcriptSaved")}
        </Link>
        <button type="button" onClick={meeting.dismiss} title={t("close")} aria-label={t("close")} className="rounded-full p-1 hover:bg-white/10">
          <CloseIcon />
        </button>
      </div>
    );
  }

  const words = wordCount(transcript);
  const [text, dot] = isCapturing
    ? [t("transcribing"), <Dot colour="bg-red-500" isPulsing />]
    : isSaving
      ? [t("transcriptSaving", { words }), <Dot colour="bg-amber-400" isPulsing />]
      : isSaveFailed
        ? [t("transcriptSaveFailed"), null]
        : [t("transcriptReady", { words }), null];
  return (
    <button
      type="button"
      data-testid="meeting-chip"
      onClick={meeting.dismiss}
      className={`${chip} px-4 ${isSaveFailed && !isSaving && !isCapturing ? "text-red-300" : "text-white/70"} hover:text-white`}
    >
      {dot}
      <span className="truncate">{text}</span>
    </button>
  );
}
