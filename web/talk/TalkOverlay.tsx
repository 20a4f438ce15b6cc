// What the talk screen's menu, dialog and panel share: a layer over the screen that a click outside
// the box closes, and the box's close button.
import type { ReactNode } from "react";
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
    <div className={`pointer-events-auto absolute inset-0 ${layerClassName}`} onClick={onOutside}>
      <div role="dialog" aria-label={label} onClick={(event) => event.stopPropagation()} className={className}>
        {children}
      </div>
    </div>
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
