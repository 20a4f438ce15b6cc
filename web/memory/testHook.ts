// Lets the end-to-end tests drive the real stores inside the app. Present only in the native shell
// when the shell says this launch is a test one (QUVO_TEST_PAGES), never in a browser.
import { hostSettings, isNativeHost } from "../native";
import { clearCipherKey, deriveCipherKey } from "./atRestCipher";
import { documentsStore } from "./documentsStore";
import { localStore } from "./localStore";

const memoryHook = { localStore, documentsStore, deriveCipherKey, clearCipherKey };

declare global {
  interface Window {
    __QUVO_TEST__?: { memory?: typeof memoryHook };
  }
}

export function installMemoryTestHook(): void {
  if (typeof window === "undefined" || !isNativeHost() || hostSettings().testPages !== "1") return;
  window.__QUVO_TEST__ = { ...window.__QUVO_TEST__, memory: memoryHook };
}
