// Gives a test the page's memory as a new browser would have it: nothing in localStorage or the page's
// own IndexedDB database, no at-rest key, no device fingerprint kept in memory.
import { clearCipherKey } from "../memory/cipher/atRestCipher";
import { resetDeviceIdentityForTests } from "../memory/sync/deviceIdentity";
import { inTransaction, openQuvoWeb, type StoreName } from "../memory/store/indexedDb";

const stores: StoreName[] = ["conversations", "embeddings", "entities", "relationships", "metadata", "documents"];

export async function freshMemory(): Promise<void> {
  localStorage.clear();
  clearCipherKey();
  resetDeviceIdentityForTests();
  await inTransaction(await openQuvoWeb(), stores, "readwrite", async (transaction) => {
    for (const name of stores) transaction.objectStore(name).clear();
  });
}
