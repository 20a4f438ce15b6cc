// Which voice speaks a turn: the system voice of the desktop app, or the server's speech played here.
import { isDesktopNativeHost } from "../../platform";

export type SpeechMode = "native" | "web";

export function speechMode(): SpeechMode {
  return isDesktopNativeHost() ? "native" : "web";
}

/** The language the server's voice speaks in, taken when the talk screen mounts. */
export function speechLanguageTag(language: string | undefined = globalThis.navigator?.language): string {
  return language || "en-US";
}
