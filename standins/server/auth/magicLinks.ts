// Single-use sign-in links per e-mail address: what a mail would carry, here printed to the log instead.
import { randomBytes } from "node:crypto";
import type { Clock } from "../clock";

const kLinkLifetimeMs = 15 * 60 * 1000;

export function normalizeEmail(text: string): string | null {
  const email = text.trim().toLowerCase();
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email) ? email : null;
}

export class MagicLinks {
  private readonly pending = new Map<string, { email: string; expiresAt: number }>();
  private readonly lastIssued = new Map<string, string>();

  constructor(private readonly clock: Clock) {}

  issue(email: string): string {
    const token = randomBytes(24).toString("base64url");
    this.pending.set(token, { email, expiresAt: this.clock.now() + kLinkLifetimeMs });
    this.lastIssued.set(email, token);
    return token;
  }

  redeem(token: string): string | null {
    const pending = this.pending.get(token);
    this.pending.delete(token);
    if (!pending || pending.expiresAt <= this.clock.now()) return null;
    return pending.email;
  }

  lastToken(email: string): string | undefined {
    return this.lastIssued.get(email);
  }
}

export function linkFor(base: string, token: string): string {
  return `${base}${base.includes("?") ? "&" : "?"}token=${encodeURIComponent(token)}`;
}
