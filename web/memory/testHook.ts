// Lets the end-to-end tests drive the real stores inside the app. Installed by the test build only, and
// there only in the native shell, never in a browser.
import { apiBases } from "../api";
import { isNativeHost } from "../native";
import { clearCipherKey, deriveCipherKey } from "./cipher";
import { pullMemoryContext } from "./context";
import { pullConversations, pushConversations } from "./sync";
import { documentsStore, localStore } from "./store";
import { embedText, moduleWorker, embedTurn } from "./recall";
import type { WorkerMessage } from "../workers";

/**
 * How a fresh embeddings worker answers "load": "ready", "error: " and its message, or "broken" when
 * its script did not load or threw (which the page's client cannot tell from a model that failed).
 */
function probeEmbeddingsWorker(): Promise<string> {
  return new Promise((resolve) => {
    const worker = moduleWorker();
    const settle = (outcome: string) => {
      resolve(outcome);
      worker.terminate();
    };
    worker.addEventListener("message", ({ data }: MessageEvent<WorkerMessage>) => {
      if (data.type === "ready") settle("ready");
      else if (data.type === "error") settle(`error: ${data.message}`);
    });
    worker.addEventListener("error", () => settle("broken"));
    worker.addEventListener("messageerror", () => settle("broken"));
    worker.postMessage({ type: "load", modelHub: apiBases().modelHub });
  });
}

const memoryHook = {
  localStore,
  documentsStore,
  deriveCipherKey,
  clearCipherKey,
  embedText,
  embedTurn,
  probeEmbeddingsWorker,
  pullConversations,
  pushConversations,
  pullMemoryContext,
};

declare global {
  interface Window {
    __QUVO_TEST__?: { memory?: typeof memoryHook };
  }
}

export function installMemoryTestHook(): void {
  if (typeof window === "undefined" || !isNativeHost()) return;
  window.__QUVO_TEST__ = { ...window.__QUVO_TEST__, memory: memoryHook };
}
