// Who counts as the maker's staff: a user whose phone or e-mail is on the configured list.
import type { User } from "../auth/state";

// Phones compare by their digits and a leading "+", e-mails without regard to case, so a list
// written as "+1 555 010 0100, Ops@Example.com" still names the accounts the sign-in made.
function normalContact(contact: string): string {
  const trimmed = contact.trim();
  if (trimmed.includes("@")) return trimmed.toLowerCase();
  return trimmed.replace(/[^\d+]/g, "");
}

export function isStaff(user: User, staff: readonly string[]): boolean {
  const own = [user.phone, user.email].filter((contact): contact is string => contact !== null).map(normalContact);
  return own.some((contact) => contact !== "" && staff.includes(contact));
}
