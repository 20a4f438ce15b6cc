// Tells the shell the page is up, which shows and focuses the main window. Start-up has said so once
// already; this repeat covers a shell that missed it and is harmless otherwise.
import { useEffect, useRef } from "react";
import { emit, isNativeHost } from "../native";

export function useAppReadySignal(): void {
  // Survives the development double run of effects, so the layout says it once per load.
  const isSent = useRef(false);
  useEffect(() => {
    if (isSent.current || !isNativeHost()) return;
    isSent.current = true;
    emit("app-ready").catch(() => {});
  }, []);
}
