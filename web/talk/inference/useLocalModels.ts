// The on-device models as the inference-mode menu shows them: which the browser keeps, the one
// downloading and how far it is, and whether the last download failed. Kept by the talk screen, so a
// download goes on (and is shown again) when the menu is closed and opened. Page thread.
import { useCallback, useState } from "react";
import { track } from "../../analytics";
import { cachedLocalModels, getLocalEngine } from "./onDevice";
import { bestEffort, reportFailure } from "../../logging";
import { currentInferenceMode, setInferenceMode } from "./inferenceMode";
import { modelSelection } from "./serverModes";

export interface LocalModelsView {
  ready: ReadonlySet<string>;
  downloading: string | null;
  /** The download's fraction done, 0..1. */
  progress: number;
  hasFailed: boolean;
}

export interface LocalModels {
  view: LocalModelsView;
  /** Asks the browser which models it keeps. */
  checkKept(): void;
  /** Selects the model, downloading it first unless it is kept; `close` closes the menu. */
  choose(modelId: string, close: () => void): void;
}

const initialView: LocalModelsView = { ready: new Set(), downloading: null, progress: 0, hasFailed: false };

function select(modelId: string): void {
  const mode = `local:${modelId}`;
  const previous = currentInferenceMode();
  setInferenceMode(mode);
  track("model_selected", modelSelection(mode, previous));
}

export function useLocalModels(): LocalModels {
  const [view, setView] = useState(initialView);

  const checkKept = useCallback(() => {
    bestEffort(
      cachedLocalModels().then((kept) => setView((shown) => ({ ...shown, ready: new Set([...shown.ready, ...kept]) }))),
      "checking the on-device models",
    );
  }, []);

  const choose = (modelId: string, close: () => void) => {
    if (view.downloading !== null) return;
    if (view.ready.has(modelId)) {
      setView((shown) => ({ ...shown, hasFailed: false }));
      close();
      select(modelId);
      return;
    }
    setView((shown) => ({ ...shown, downloading: modelId, progress: 0, hasFailed: false }));
    getLocalEngine(modelId, ({ progress }) => setView((shown) => ({ ...shown, progress })))
      .then(() => {
        setView((shown) => ({ ...shown, ready: new Set([...shown.ready, modelId]), downloading: null }));
        select(modelId);
        close();
      })
      .catch((error: unknown) => {
        reportFailure("useLocalModels: download", error);
        setView((shown) => ({ ...shown, downloading: null, hasFailed: true }));
      });
  };

  return { view, checkKept, choose };
}
