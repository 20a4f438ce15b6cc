// Whose personal records the local store reads and writes: the signed-in account's own (by its stable
// user id), so that another account signing in on this device sees none of them and the first finds
// them again when it comes back. Signed out, the device's records without an owner are the ones read.
import { getAccessToken, tokenClaims } from "../../api";

// A control character cannot appear in an id the server gives or a key the page writes.
const kSeparator = "\u001f";

export interface AccountScope {
  /** Whether an account is signed in (false: the device's records without an owner). */
  hasOwner: boolean;
  /** The stored form of an id or metadata key of this account. */
  mark(id: string): string;
  /** Whether a stored id or key belongs to this account. */
  owns(stored: string): boolean;
  /** The id or key as its owner wrote it. */
  unmark(stored: string): string;
}

/** The account a stored id or key is marked with, exactly as given; "" for a record without an owner. */
export function ownerOf(stored: string): string {
  const at = stored.indexOf(kSeparator);
  return at < 0 ? "" : stored.slice(0, at);
}

/** The id or key as its owner wrote it, whoever the owner is. */
export function unmarkedOf(stored: string): string {
  return stored.slice(stored.indexOf(kSeparator) + 1);
}

export const withoutOwner: AccountScope = {
  hasOwner: false,
  mark: (id) => id,
  owns: (stored) => !stored.includes(kSeparator),
  unmark: (stored) => stored,
};

/** The scope of one account, by its user id. */
export function ownedBy(userId: string): AccountScope {
  const prefix = `${userId}${kSeparator}`;
  return {
    hasOwner: true,
    mark: (id) => `${prefix}${id}`,
    owns: (stored) => stored.startsWith(prefix),
    unmark: (stored) => stored.slice(prefix.length),
  };
}

/** The scope of the account signed in at the moment of the call. */
export function currentAccountScope(): AccountScope {
  const token = getAccessToken();
  const userId = token === null ? undefined : tokenClaims(token)?.sub;
  return typeof userId === "string" && userId !== "" ? ownedBy(userId) : withoutOwner;
}

/**
 * The stored form of an id of this account's; none for an id whose stored form would name another
 * account's row (an id taken from a link or an answer, written signed out, can carry a marker).
 */
export function ownStoredId(scope: AccountScope, id: string): string | null {
  const stored = scope.mark(id);
  return scope.owns(stored) ? stored : null;
}
