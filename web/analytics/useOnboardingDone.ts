// Whether the user has finished the first-run questions, reconciled with the desktop app's store and,
// while it says no, with the account's record on the server.
import { useEffect, useState } from "react";
import { useHasAuthToken } from "../api";
import { localStore } from "../memory";
import { isNativeHost } from "../native";
import { isOnboardingFlagSet, lookUpOnboarding, onboardingMetadataKey, setOnboardingFlag } from "./onboardingFlag";
import { reportDropped } from "../logging";

export function useOnboardingDone(): boolean {
  const [isDone, setDone] = useState(isOnboardingFlagSet);
  const hasToken = useHasAuthToken();

  useEffect(() => {
    if (!isNativeHost()) return;
    let isMounted = true;
    localStore
      .getMeta(onboardingMetadataKey)
      .then(async (stored) => {
        if (stored === "1" && !isDone) {
          setOnboardingFlag();
          if (isMounted) setDone(true);
        } else if (isDone && stored !== "1") {
          await localStore.setMeta(onboardingMetadataKey, "1");
        }
      })
      .catch(reportDropped("useOnboardingDone: getMeta"));
    return () => {
      isMounted = false;
    };
  }, [isDone]);

  useEffect(() => {
    if (isDone || !hasToken) return;
    const abort = new AbortController();
    lookUpOnboarding(abort.signal)
      .then((done) => {
        if (done && !abort.signal.aborted) setDone(true);
      })
      .catch(reportDropped("useOnboardingDone: lookUpOnboarding"));
    return () => abort.abort();
  }, [isDone, hasToken]);

  return isDone;
}
