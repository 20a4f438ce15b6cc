// The layout's ready signal, at mount; a no-op when start-up has signalled already.
import { useEffect } from "react";
import { signalAppReady } from "./appReady";

export function useAppReadySignal(): void {
  useEffect(() => {
    signalAppReady();
  }, []);
}
