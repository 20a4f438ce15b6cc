// Whether anybody can be looking at the page: shown (not hidden or minimised) and, where asked, its
// window the one with the keyboard focus. Motion that only decorates waits for it, because every step
// of it has the engine composite and present the whole window again.
import { useSyncExternalStore } from "react";

export type Attention = "shown" | "focused";

function subscribe(onChange: () => void): () => void {
  document.addEventListener("visibilitychange", onChange);
  window.addEventListener("focus", onChange);
  window.addEventListener("blur", onChange);
  return () => {
    document.removeEventListener("visibilitychange", onChange);
    window.removeEventListener("focus", onChange);
    window.removeEventListener("blur", onChange);
  };
}

const isShown = () => document.visibilityState !== "hidden";
const isFocused = () => isShown() && document.hasFocus();

/** True while the page is shown, and for "focused" while its window also has the focus. */
export function usePageAttention(needed: Attention): boolean {
  return useSyncExternalStore(subscribe, needed === "focused" ? isFocused : isShown, () => true);
}
