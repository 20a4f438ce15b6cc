// The at-rest cipher key follows the signed-in state: derived from the session when it starts, then
// what the account keeps in plain is sealed under it; forgotten when the session ends.
import { useEffect } from "react";
import { getAccessToken } from "../api";
import { clearCipherKey, deriveCipherKey } from "./cipher";
import { reportDropped } from "../logging";
import { sealAccountRecords } from "./sealAccountRecords";

export function useAtRestKey(isSignedIn: boolean): void {
  useEffect(() => {
    const token = isSignedIn ? getAccessToken() : null;
    if (!token) {
      clearCipherKey();
      return;
    }
    deriveCipherKey(token)
      .then(() => sealAccountRecords(), reportDropped("useAtRestKey: deriveCipherKey"))
      .catch(reportDropped("useAtRestKey: sealAccountRecords"));
  }, [isSignedIn]);
}
