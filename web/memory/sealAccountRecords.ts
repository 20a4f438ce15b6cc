// Once an account's key is there, what the account keeps on this device in plain, or as an earlier
// version sealed it, is sealed as now under it: records an earlier version wrote, records written
// before the key was derived, and documents kept before documents had owners (listing them gives them
// to the account whose key opens them). The secret an earlier version kept goes once nothing on the
// device, whoever's, is sealed as that version sealed: another account's records wait for its sign-in.
import { forgetEarlierCipherKey, hasEarlierCipherKey } from "./cipher";
import { type AccountRecords, documentsStore, localStore } from "./store";

type Sealing = Pick<AccountRecords, "sealAsNow" | "holdsEarlierSeals">;

export async function sealAccountRecords(stores: readonly Sealing[] = [localStore, documentsStore]): Promise<void> {
  for (const store of stores) await store.sealAsNow();
  if (!(await hasEarlierCipherKey())) return;
  const holding = await Promise.all(stores.map((store) => store.holdsEarlierSeals()));
  if (!holding.includes(true)) await forgetEarlierCipherKey();
}
