// The four account records, asked for together whenever the access token changes. One call that
// cannot reach the server at all applies none of them: the page then shows no devices or passkeys.
import { useEffect, useState } from "react";
import { fetchAccountRecords, type AccountRecords } from "./accountApi";
import { reportFailure } from "../../logging";

export type AccountLoad = { kind: "loading" } | { kind: "ready"; records: AccountRecords | null };

export function useAccountRecords(token: string | null): AccountLoad {
  const [load, setLoad] = useState<AccountLoad>({ kind: "loading" });
  useEffect(() => {
    if (token === null) return;
    let isCurrent = true;
    setLoad({ kind: "loading" });
    fetchAccountRecords()
      .then((records) => isCurrent && setLoad({ kind: "ready", records }))
      .catch((error: unknown) => {
        reportFailure("useAccountRecords: fetchAccountRecords", error);
        if (isCurrent) setLoad({ kind: "ready", records: null });
      });
    return () => {
      isCurrent = false;
    };
  }, [token]);
  return load;
}
