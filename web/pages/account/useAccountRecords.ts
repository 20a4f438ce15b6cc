// The four account records, asked for together whenever the access token changes. One call that
// cannot reach the server at all applies none of them: the page then says so, with a way to ask again,
// and shows nothing that depends on them.
import { useLoad, type Load } from "../shared";
import { fetchAccountRecords, type AccountRecords } from "./accountApi";

export function useAccountRecords(token: string | null): { load: Load<AccountRecords>; retry: () => void } {
  const { load, reload } = useLoad(token === null ? null : () => fetchAccountRecords(), [token]);
  return { load, retry: reload };
}
