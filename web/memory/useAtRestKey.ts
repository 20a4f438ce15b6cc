// The at-rest cipher key follows the signed-in state: derived from the session when it starts, forgotten
// when it ends.
import { useEffect } from "react";
import { getAccessToken } from "../api";
import { clearCipherKey, deriveCipherKey } from "./atRestCipher";
import { reportDropped } from "../logging";

export function useAtRestKey(isSignedIn: boolean): void {
  useEffect(() => {
    const token = isSignedIn ? getAccessToken() : null;
    if (token) deriveCipherKey(token).catch(reportDropped("useAtRestKey: deriveCipherKey"));
    else clearCipherKey();
  }, [isSignedIn]);
}
