// The one modal dialog every screen uses: a layer over the window, the focus moved in, Tab and
// Shift+Tab kept inside, Escape and a click outside closing it, and the focus handed back to the
// element that opened it.
import { useRef, type ReactNode, type RefObject } from "react";
import { createPortal } from "react-dom";
import { useModalFocus } from "./useModalFocus";

export interface ModalDialogProps {
  /** The dialog's name for assistive technology. */
  label: string;
  /** Escape, and a click outside when `closesOnOutside`. */
  onClose: () => void;
  children: ReactNode;
  /** The box's own classes. */
  className: string;
  /** The layer's classes: its stacking, dimming and how it places the box. */
  layerClassName?: string;
  closesOnOutside?: boolean;
  /** The element to focus first; by default a focused field inside, else the first control. */
  initialFocus?: RefObject<HTMLElement | null>;
  role?: "dialog" | "alertdialog";
  testId?: string;
  /** Drawn where it stands, over its positioned parent, instead of over the whole window: a screen
   * that orders its own layers (the talk screen) keeps its dialogs among them. */
  isInPlace?: boolean;
}

const kCentredLayer = "z-50 flex items-center justify-center bg-black/70 p-4";

export function ModalDialog({
  label,
  onClose,
  children,
  className,
  layerClassName = kCentredLayer,
  closesOnOutside = true,
  initialFocus,
  role = "dialog",
  testId,
  isInPlace = false,
}: ModalDialogProps) {
  const box = useRef<HTMLDivElement>(null);
  useModalFocus(box, onClose, initialFocus);

  const layer = (
    <div
      data-testid={testId}
      className={`${isInPlace ? "absolute" : "fixed"} inset-0 ${layerClassName}`}
      onClick={(event) => {
        if (closesOnOutside && event.target === event.currentTarget) onClose();
      }}
    >
      <div ref={box} role={role} aria-modal="true" aria-label={label} tabIndex={-1} className={`outline-none ${className}`}>
        {children}
      </div>
    </div>
  );
  return isInPlace ? layer : createPortal(layer, document.body);
}
