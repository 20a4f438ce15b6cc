// Leaving the account on this device: "Wipe & sign out" and what follows a deleted account. Nothing
// of the session or of the person's data may stay behind for whoever uses the device next.
import { clearTokens, fetchWithToken, getAccessToken } from "../../../api";
import { fingerprintKey, forgetPersonalData } from "../../../memory";
import { forget } from "../../../storage";
import { loadPage } from "../../shared";
import { reportDropped } from "../../../logging";

// The account's records are those of the session being cleared: taken as the forgetting starts.
async function forgetEverything(): Promise<void> {
  const forgetting = forgetPersonalData();
  clearTokens();
  await forgetting.catch(reportDropped("signOutDevice: forgetPersonalData"));
}

/**
 * Removes this device from the account and signs out. The removal is not awaited: it carries the
 * bearer read before the tokens are cleared, and `keepalive` lets it finish after the page has gone.
 */
export async function wipeAndSignOut(fingerprint: string): Promise<void> {
  const path = `/api/auth/devices/${encodeURIComponent(fingerprint)}`;
  fetchWithToken(path, getAccessToken(), { method: "DELETE", keepalive: true }).catch(reportDropped("signOutDevice: removal"));
  forget(fingerprintKey);
  await forgetEverything();
  loadPage("/signin");
}

/** After the server has deleted the account. */
export async function leaveDeletedAccount(): Promise<void> {
  await forgetEverything();
  loadPage("/signin?deleted=1");
}
