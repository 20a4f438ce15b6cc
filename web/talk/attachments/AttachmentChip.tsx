// The chip of what goes with the next message: the photo or screenshot and the file. Its × removes both.
import { useTranslator } from "../../i18n";
import { CloseIcon } from "../TalkIcons";

export interface AttachmentChipProps {
  attachmentLabel: string | null;
  fileName: string | null;
  onRemove: () => void;
}

export function AttachmentChip({ attachmentLabel, fileName, onRemove }: AttachmentChipProps) {
  const t = useTranslator("talk");
  const parts: string[] = [];
  if (attachmentLabel !== null) parts.push(attachmentLabel === "Screenshot" ? t("screenshotReady") : t("photoReady"));
  if (fileName !== null) parts.push(fileName);
  if (parts.length === 0) return null;
  return (
    <div data-testid="talk-chip" className="flex max-w-md items-center gap-2 rounded-full border border-white/15 bg-white/5 py-1 pl-4 pr-1 text-xs text-white/70">
      <span className="truncate">{parts.join(" · ")}</span>
      <button type="button" onClick={onRemove} title={t("close")} aria-label={t("close")} className="rounded-full p-1 hover:bg-white/10">
        <CloseIcon />
      </button>
    </div>
  );
}
