// The keyboard-shortcut sheet over every page, and the keys it lists: "?" shows or hides it, Escape
// closes it, and the command key (or Control) with a listed letter goes to that page.
import { useEffect, useRef, useState } from "react";
import { useNavigate } from "react-router";
import { ModalDialog } from "../../dialog";
import { SheetCloseButton } from "../../guide";
import { useTranslator } from "../../i18n";
import { isApplePlatform } from "../../platform";
import { isTypingTarget, keyLabel, shortcutPath, shortcuts } from "./shortcuts";

export function ShortcutOverlay() {
  const navigate = useNavigate();
  const [isOpen, setOpen] = useState(false);
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (isTypingTarget(event.target)) return;
      if (event.key === "?") {
        event.preventDefault();
        setOpen((open) => !open);
      } else if (event.metaKey || event.ctrlKey) {
        const path = shortcutPath(event.key);
        if (path === null) return;
        event.preventDefault();
        void navigateRef.current(path);
      }
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, []);

  if (!isOpen) return null;
  return <ShortcutSheet onClose={() => setOpen(false)} />;
}

function ShortcutSheet({ onClose }: { onClose: () => void }) {
  const t = useTranslator("keyboardShortcuts");
  const closeButton = useRef<HTMLButtonElement>(null);
  const isApple = isApplePlatform();
  return (
    <ModalDialog
      label={t("dialogLabel")}
      onClose={onClose}
      initialFocus={closeButton}
      testId="shortcut-overlay"
      layerClassName="z-50 flex items-center justify-center bg-black/80 px-4"
      className="w-full max-w-sm rounded-2xl border border-white/10 bg-neutral-950 p-6 text-white"
    >
      <div className="mb-5 flex items-center justify-between">
        <h2 className="text-[11px] font-medium uppercase tracking-[0.2em] text-white/60">{t("title")}</h2>
        <SheetCloseButton ref={closeButton} label={t("close")} onClick={onClose} />
      </div>
      <ul className="flex flex-col gap-3">
        {shortcuts.map((shortcut) => (
          <li key={shortcut.key} className="flex items-center justify-between text-sm text-white/80">
            <span>{shortcut.description}</span>
            <kbd className="rounded-md border border-white/15 bg-white/5 px-2 py-0.5 font-mono text-xs text-white/70">{keyLabel(shortcut, isApple)}</kbd>
          </li>
        ))}
      </ul>
      <p className="mt-5 text-xs text-white/40">{t("hint")}</p>
    </ModalDialog>
  );
}
