// What the talk screen's menu, dialog and panel share: the app's modal dialog, kept among the talk
// screen's own layers, which a click outside or Escape closes, and the box's close button.
import type { ReactNode } from "react";
import { ModalDialog } from "../dialog";
import { useTranslator } from "../i18n";
import { CloseIcon } from "./TalkIcons";

export interface TalkOverlayProps {
  label: string;
  onOutside: () => void;
  /** The layer's own classes: its stacking, dimming and how it places the box. */
  layerClassName: string;
  className: string;
  children: ReactNode;
}

export function TalkOverlay({ label, onOutside, layerClassName, className, children }: TalkOverlayProps) {
  return (
    <ModalDialog label={label} onClose={onOutside} isInPlace layerClassName={`pointer-events-auto ${layerClassName}`} className={className}>
      {children}
    </ModalDialog>
  );
}

export function CloseButton({ onClick }: { onClick: () => void }) {
  const t = useTranslator("talk");
  return (
    <button type="button" onClick={onClick} title={t("close")} aria-label={t("close")} className="rounded-full p-1 text-white/60 hover:bg-white/10">
      <CloseIcon />
    </button>
  );
}
