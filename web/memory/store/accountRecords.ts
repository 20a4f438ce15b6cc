// What a store keeps per account, as leaving the device needs it: one account's records removed, and
// whether any account's records are left (the device-wide values go only once none is); and whether
// anything is still sealed as an earlier version sealed it (its secret goes only once nothing is).
import type { AccountScope } from "./accountScope";

export interface AccountRecords {
  /** Removes the records of the account given and nothing else. */
  forgetAccount(scope: AccountScope): Promise<void>;
  /** Whether records of any account remain (the device's own values and records without an owner aside). */
  holdsAccountRecords(): Promise<boolean>;
  /** Whether any stored value, whoever's it is, is still in the form an earlier version sealed. */
  holdsEarlierSeals(): Promise<boolean>;
  /**
   * Seals under the signed-in account's key what it keeps in plain (written by an earlier version, or
   * before its key was there) or as an earlier version sealed it; what cannot be opened stays as it is.
   * Nothing without a key or an account.
   */
  sealAsNow(): Promise<void>;
}
