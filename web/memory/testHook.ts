// Lets the end-to-end tests drive the real stores inside the app. Present only in the native shell
// while WebDriver controls it (the shell enables that only when started with --automation), where the
// driver could run any script in the page anyway.
import { isNativeHost } from "../native";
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
  if (typeof window === "undefined" || !isNativeHost() || navigator.webdriver !== true) return;
  window.__QUVO_TEST__ = { ...window.__QUVO_TEST__, memory: memoryHook };
}
