// The account a turn began under: its scope and its at-rest key, taken at the start and kept until the
// turn has written what it writes, so that a session ending meanwhile (or another account signing in)
// neither leaves the turn readable on disk nor hands it to whoever is signed in by then.
import { currentCipherKey } from "../cipher";
import { currentAccountScope, type AccountScope } from "./accountScope";

export interface HeldAccount {
  scope: AccountScope;
  /** None: the texts are kept as they are (no session, or its key not derived). */
  key: CryptoKey | null;
}

/** The account signed in now, and its key once a derivation still running has ended. */
export async function holdAccount(scopeOf: () => AccountScope = currentAccountScope): Promise<HeldAccount> {
  const scope = scopeOf();
  return { scope, key: await currentCipherKey() };
}

/** Whether the account signed in now is the one held. */
export function isSignedInAs(held: HeldAccount, scopeOf: () => AccountScope = currentAccountScope): boolean {
  return sameScope(held.scope, scopeOf());
}

export function sameScope(one: AccountScope, other: AccountScope): boolean {
  return one.hasOwner === other.hasOwner && one.mark("") === other.mark("");
}
