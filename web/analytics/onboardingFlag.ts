// The onboarding flag where it is kept: localStorage for every page, the local store's metadata for the
// desktop app, and the account's record on the server ("has_name").
import { apiAnswer } from "../api";
import { isRecord } from "../decode";
import { localStore } from "../memory";
import { keep, readKept, writeStoredJson } from "../storage";
import { reportDropped } from "../logging";

const flagKey = "quvo_onboarding_done";
export const onboardingMetadataKey = "onboarding_done";

export function isOnboardingFlagSet(): boolean {
  return readKept(flagKey) === "1";
}

export function setOnboardingFlag(): void {
  keep(flagKey, "1");
}

/**
 * Whether the account's record says onboarding is done; when it does, the flag is stored with the
 * name and region the record gives. An aborted lookup stores nothing.
 */
export async function lookUpOnboarding(signal: AbortSignal): Promise<boolean> {
  const { ok, answer: record } = await apiAnswer("/api/user/me", { signal });
  if (!ok || !isRecord(record) || record.has_name !== true || signal.aborted) return false;
  setOnboardingFlag();
  const writes = [localStore.setMeta(onboardingMetadataKey, "1")];
  if (typeof record.first_name === "string") writes.push(localStore.setMeta("user_name", record.first_name));
  if (typeof record.user_region === "string") {
    writes.push(writeStoredJson(localStore, "civic_location", { country: record.user_region }));
  }
  await Promise.all(writes).catch(reportDropped("onboardingFlag: lookUpOnboarding"));
  return true;
}
