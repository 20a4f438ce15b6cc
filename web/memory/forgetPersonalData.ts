// "Wipe & sign out": the leaving account's records go from the local store and the documents store,
// and its key is forgotten. What the device keeps for every account (the at-rest key's salt and
// secret, in the keyring or wherever this device keeps it, the data-access switches, records without
// an owner) goes only once no account's records remain, so that another account here keeps its own.
import { clearCipherKey, forgetDeviceSecret, saltKey } from "./cipher";
import { accountRecordsRemain } from "./accountRecordsRemain";
import { currentAccountScope, documentsStore, localStore } from "./store";
import { forget } from "../storage";

/** Each part is attempted even when another fails; the first failure is thrown afterwards. */
async function allAttempted(parts: readonly Promise<void>[]): Promise<void> {
  const results = await Promise.allSettled(parts);
  const failed = results.find((result): result is PromiseRejectedResult => result.status === "rejected");
  if (failed) throw failed.reason;
}

async function forgetDeviceWide(): Promise<void> {
  forget(saltKey);
  await allAttempted([localStore.clearAll(), documentsStore.clearAll(), forgetDeviceSecret()]);
}

/**
 * Forgets the account signed in at the moment of the call (taken before anything is awaited, so the
 * caller may clear the session right after calling).
 */
export async function forgetPersonalData(): Promise<void> {
  const scope = currentAccountScope();
  clearCipherKey();
  await allAttempted([localStore.forgetAccount(scope), documentsStore.forgetAccount(scope)]);
  if (!(await accountRecordsRemain())) await forgetDeviceWide();
}
