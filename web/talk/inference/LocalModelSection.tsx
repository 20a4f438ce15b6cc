// The inference-mode menu's on-device part: each catalogue model with its size, its download's
// progress or "Ready", and what a download running or failed means. Opening it asks which are kept.
import { useEffect } from "react";
import { useTranslator } from "../../i18n";
import { localModelCatalog, type LocalModel } from "./onDevice";
import type { LocalModels } from "./useLocalModels";

export interface LocalModelSectionProps {
  currentMode: string;
  models: LocalModels;
  onClose: () => void;
}

function sizeOf(model: LocalModel): string {
  return `${(model.approxMB / 1000).toFixed(1)} GB`;
}

export function LocalModelSection({ currentMode, models, onClose }: LocalModelSectionProps) {
  const t = useTranslator("talk");
  const describe = useTranslator("localModels");
  const { view, checkKept, choose } = models;
  useEffect(checkKept, [checkKept]);
  const isDownloading = view.downloading !== null;

  return (
    <section data-testid="local-models" className="mt-1 border-t border-white/10 pt-1">
      <h3 className="px-2 py-1 text-xs uppercase tracking-wider text-white/50">{t("onDeviceOffline")}</h3>
      <ul>
        {localModelCatalog.map((model) => {
          const isThisDownloading = view.downloading === model.id;
          const isCurrent = currentMode === `local:${model.id}`;
          const state = isThisDownloading
            ? `${Math.round(view.progress * 100)}%`
            : view.ready.has(model.id)
              ? t("modelReady")
              : sizeOf(model);
          return (
            <li key={model.id}>
              <button
                type="button"
                disabled={isDownloading}
                aria-current={isCurrent ? "true" : undefined}
                onClick={() => choose(model.id, onClose)}
                className={`flex w-full flex-col gap-1 rounded-lg px-3 py-1.5 text-start outline-none focus-visible:ring-1 focus-visible:ring-white/50 disabled:cursor-not-allowed disabled:opacity-60 ${isCurrent ? "bg-white/15 text-white" : "text-white/80 hover:bg-white/10"}`}
              >
                <span className="flex w-full items-center justify-between gap-2">
                  <span>{model.recommended ? `${model.label} ★` : model.label}</span>
                  <span data-testid="local-model-state" className="text-xs tabular-nums text-white/40">
                    {state}
                  </span>
                </span>
                {isThisDownloading ? (
                  <span
                    role="progressbar"
                    aria-valuemin={0}
                    aria-valuemax={100}
                    aria-valuenow={Math.round(view.progress * 100)}
                    className="block h-0.5 w-full overflow-hidden rounded-full bg-white/10"
                  >
                    <span className="block h-full bg-white/70 transition-[width]" style={{ width: `${view.progress * 100}%` }} />
                  </span>
                ) : (
                  <span className="text-xs text-white/40">{describe(model.blurbKey)}</span>
                )}
              </button>
            </li>
          );
        })}
      </ul>
      {isDownloading ? <p className="px-3 py-1 text-xs text-white/50">{t("downloadOnce")}</p> : null}
      {view.hasFailed ? (
        <p role="alert" className="px-3 py-1 text-xs text-red-400">
          {t("downloadFailed")}
        </p>
      ) : null}
    </section>
  );
}
