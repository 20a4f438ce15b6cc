// Whether the user has finished the first-run questions, reconciled with the desktop app's store and,
// while it says no, with the account's record on the server. Once done it stays done.
import { useEffect, useState } from "react";
import { useHasAuthToken } from "../api";
import { loadedOr, useLoad } from "../load";
import { localStore } from "../memory";
import { isNativeHost } from "../native";
import { isOnboardingFlagSet, lookUpOnboarding, onboardingMetadataKey, setOnboardingFlag } from "./onboardingFlag";
import { bestEffort } from "../logging";

const readStoredFlag = () => localStore.getMeta(onboardingMetadataKey);

export function useOnboardingDone(): boolean {
  const [isDone, setDone] = useState(isOnboardingFlagSet);
  const hasToken = useHasAuthToken();
  // Read again once done, so a store that has not heard of it yet is told.
  const stored = loadedOr(useLoad(isNativeHost() ? readStoredFlag : null, [isDone], "useOnboardingDone: getMeta").load, null);
  const isDoneOnServer = loadedOr(
    useLoad(isDone || !hasToken ? null : lookUpOnboarding, [isDone, hasToken], "useOnboardingDone: lookUpOnboarding").load,
    false,
  );

  useEffect(() => {
    if (stored === null) return;
    if (stored === "1" && !isDone) {
      setOnboardingFlag();
      setDone(true);
    } else if (isDone && stored !== "1") {
      bestEffort(localStore.setMeta(onboardingMetadataKey, "1"), "useOnboardingDone: setMeta");
    }
  }, [stored, isDone]);

  useEffect(() => {
    if (isDoneOnServer) setDone(true);
  }, [isDoneOnServer]);

  return isDone;
}
