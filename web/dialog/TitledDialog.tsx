// A page's dialog box: its title as the heading, an optional "×", and the content under them.
import type { ReactNode } from "react";
import { ModalDialog } from "./ModalDialog";

export interface TitledDialogProps {
  title: string;
  onClose: () => void;
  /** The name of the "×" button; without it the dialog has none. */
  closeLabel?: string;
  /** The box's width; the default suits a form. */
  widthClassName?: string;
  children: ReactNode;
}

export function TitledDialog({ title, onClose, closeLabel, widthClassName = "max-w-md", children }: TitledDialogProps) {
  return (
    <ModalDialog
      label={title}
      onClose={onClose}
      className={`flex max-h-[90vh] w-full ${widthClassName} flex-col gap-4 overflow-y-auto rounded-2xl border border-white/10 bg-zinc-950 p-6 text-white`}
    >
      <div className="flex items-start justify-between gap-4">
        <h2 className="text-lg font-medium text-white">{title}</h2>
        {closeLabel === undefined ? null : (
          <button type="button" aria-label={closeLabel} onClick={onClose} className="text-zinc-500 hover:text-white">
            ×
          </button>
        )}
      </div>
      {children}
    </ModalDialog>
  );
}
