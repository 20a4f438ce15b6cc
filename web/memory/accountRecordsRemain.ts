// Whether any account still keeps records on this device: while one does, what the device keeps for all
// of them (the at-rest key's salt and secret, the data-access switches) stays.
import { documentsStore, localStore } from "./store";

export async function accountRecordsRemain(): Promise<boolean> {
  const [local, documents] = await Promise.all([localStore.holdsAccountRecords(), documentsStore.holdsAccountRecords()]);
  return local || documents;
}
