// What a store keeps per account, as leaving the device needs it: one account's records removed, and
// whether any account's records are left (the device-wide values go only once none is).
import type { AccountScope } from "./accountScope";

export interface AccountRecords {
  /** Removes the records of the account given and nothing else. */
  forgetAccount(scope: AccountScope): Promise<void>;
  /** Whether records of any account remain (the device's own values and records without an owner aside). */
  holdsAccountRecords(): Promise<boolean>;
}
