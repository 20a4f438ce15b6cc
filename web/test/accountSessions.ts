// A test's accounts signed in and out as the page does it: tokens stored and, where the test needs its
// texts sealed, the at-rest key derived from them; signing out forgets both.
import { clearTokens, storeTokens } from "../api";
import { clearCipherKey, deriveCipherKey } from "../memory/cipher/atRestCipher";
import { jwt } from "./fakeServer";

export function signInAs(userId: string): string {
  const access = jwt({ sub: userId, exp: 4_102_444_800 });
  storeTokens(access, `${userId}-refresh`);
  return access;
}

export async function signInWithKey(userId: string): Promise<void> {
  await deriveCipherKey(signInAs(userId));
}

export function signOut(): void {
  clearTokens();
  clearCipherKey();
}
