// A finished return page shows its success for a moment, then leaves by a full page load.
import { useEffect } from "react";
import { loadPage } from "../shared";

const kSuccessShownMs = 1200;

export function useRedirectAfterSuccess(isDone: boolean, address: string): void {
  useEffect(() => {
    if (!isDone) return;
    const timer = setTimeout(() => loadPage(address), kSuccessShownMs);
    return () => clearTimeout(timer);
  }, [isDone, address]);
}
