// The inference-mode menu: the server models, Gemini alone open while signed out, the current one
// highlighted, then the on-device models where the browser can run them. A click outside closes it.
import { useRef } from "react";
import { track } from "../../analytics";
import { useMenuKeys } from "../../dialog";
import { useTranslator } from "../../i18n";
import { hasWebGPU } from "./onDevice";
import { setInferenceMode } from "./inferenceMode";
import { LocalModelSection } from "./LocalModelSection";
import { isModeOpen, modelSelection, serverModes } from "./serverModes";
import { CloseButton, TalkOverlay } from "../TalkOverlay";
import type { LocalModels } from "./useLocalModels";

export interface InferenceModeMenuProps {
  currentMode: string;
  isSignedIn: boolean;
  localModels: LocalModels;
  onClose: () => void;
}

export function InferenceModeMenu({ currentMode, isSignedIn, localModels, onClose }: InferenceModeMenuProps) {
  const t = useTranslator("talk");
  const items = useRef<HTMLDivElement>(null);
  useMenuKeys(true, items);
  const choose = (mode: string) => {
    onClose();
    setInferenceMode(mode);
    track("model_selected", modelSelection(mode, currentMode));
  };
  return (
    <TalkOverlay
      label={t("inferenceMode")}
      onOutside={onClose}
      layerClassName="z-20"
      className="absolute bottom-24 left-1/2 w-72 max-w-[calc(100vw-2rem)] -translate-x-1/2 rounded-2xl border border-white/10 bg-neutral-950/95 p-2 text-sm shadow-xl"
    >
      <div className="flex items-center justify-between px-2 py-1">
        <h2 className="text-xs uppercase tracking-wider text-white/50">{t("inferenceMode")}</h2>
        <CloseButton onClick={onClose} />
      </div>
      <div ref={items}>
        <ul className="max-h-[60vh] overflow-y-auto">
          {serverModes.map(({ mode, label, note }) => {
            const isOpen = isModeOpen(mode, isSignedIn);
            const isCurrent = mode === currentMode;
            return (
              <li key={mode}>
                <button
                  type="button"
                  disabled={!isOpen}
                  aria-current={isCurrent ? "true" : undefined}
                  onClick={() => choose(mode)}
                  className={`flex w-full items-center justify-between rounded-lg px-3 py-1.5 text-start outline-none focus-visible:ring-1 focus-visible:ring-white/50 disabled:cursor-not-allowed disabled:opacity-40 ${isCurrent ? "bg-white/15 text-white" : "text-white/80 hover:bg-white/10"}`}
                >
                  <span>{label}</span>
                  <span className="text-xs text-white/40">{isOpen ? note : t("signIn")}</span>
                </button>
              </li>
            );
          })}
        </ul>
        {hasWebGPU() ? <LocalModelSection currentMode={currentMode} models={localModels} onClose={onClose} /> : null}
      </div>
    </TalkOverlay>
  );
}
