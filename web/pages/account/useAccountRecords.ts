// The four account records, asked for together whenever the access token changes. One call that
// cannot reach the server at all applies none of them: the page then shows no devices or passkeys.
import { useLoad, type Load } from "../shared";
import { fetchAccountRecords, type AccountRecords } from "./accountApi";

export function useAccountRecords(token: string | null): Load<AccountRecords> {
  return useLoad(token === null ? null : () => fetchAccountRecords(), [token]).load;
}
