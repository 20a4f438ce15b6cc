// Once an account's key is there, what the account keeps on this device in plain is sealed under it:
// records an earlier version wrote in plain, or written before the key was derived, and documents
// kept before documents had owners (listing them gives them to the account whose key opens them).
import { documentsStore, localStore } from "./store";

export async function sealAccountRecords(): Promise<void> {
  await localStore.sealKeptInPlain();
  await documentsStore.listDocuments();
}
