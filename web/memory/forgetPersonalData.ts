// Leaves nothing of the person on this device: every record of the local store and the documents
// store, the at-rest key and what it is derived from, so the next person here cannot open or see it.
import { clearCipherKey, forgetDeviceSecret, saltKey } from "./cipher";
import { documentsStore, localStore } from "./store";
import { forget } from "../storage";

/** Each part is attempted even when another fails; the first failure is thrown afterwards. */
export async function forgetPersonalData(): Promise<void> {
  clearCipherKey();
  forget(saltKey);
  const results = await Promise.allSettled([localStore.clearAll(), documentsStore.clearAll(), forgetDeviceSecret()]);
  const failed = results.find((result): result is PromiseRejectedResult => result.status === "rejected");
  if (failed) throw failed.reason;
}
