// Reloads the page every `ms` milliseconds while mounted, so a dashboard stays current; draws nothing.
import { useEffect } from "react";
import { reloadPage } from "./reloadPage";
import { startReloadTimer } from "./reloadTimer";

export function ReloadTimer({ ms = 30_000 }: { ms?: number }) {
  useEffect(() => startReloadTimer(ms, reloadPage), [ms]);
  return null;
}
