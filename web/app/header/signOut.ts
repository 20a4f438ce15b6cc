// Signing out from the menu: the tokens go, and the sign-in page loads as a new page so that nothing
// of the signed-in session stays in memory.
import { clearTokens } from "../../api";

export function signOut(): void {
  clearTokens();
  window.location.assign("/signin");
}
