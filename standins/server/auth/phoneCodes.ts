// One-time sign-in codes per phone number: what an SMS would carry, here printed to the log instead.
import { randomInt } from "node:crypto";
import type { Clock } from "../clock";

const kCodeLifetimeMs = 10 * 60 * 1000;
const kMaxAttempts = 5;

export type CodeCheck = "ok" | "no-code" | "incorrect" | "too-many";

interface PendingCode {
  code: string;
  expiresAt: number;
  failedAttempts: number;
}

// "+" and 6 to 15 digits (E.164); blanks, hyphens and parentheses the page keeps are dropped.
export function normalizePhone(text: string): string | null {
  const trimmed = text.trim();
  if (!/^\+[\d\s\-()]+$/.test(trimmed)) return null;
  const digits = trimmed.replace(/\D/g, "");
  return digits.length >= 6 && digits.length <= 15 ? `+${digits}` : null;
}

export class PhoneCodes {
  private readonly pending = new Map<string, PendingCode>();
  private readonly lastIssued = new Map<string, string>();

  constructor(
    private readonly clock: Clock,
    private readonly fixedCode: string | null,
  ) {}

  issue(phone: string): string {
    const code = this.fixedCode ?? String(randomInt(0, 1_000_000)).padStart(6, "0");
    this.pending.set(phone, { code, expiresAt: this.clock.now() + kCodeLifetimeMs, failedAttempts: 0 });
    this.lastIssued.set(phone, code);
    return code;
  }

  // A code is spent by its first correct use; too many wrong guesses spend it as well.
  check(phone: string, code: string): CodeCheck {
    const pending = this.pending.get(phone);
    if (!pending || pending.expiresAt <= this.clock.now()) {
      this.pending.delete(phone);
      return "no-code";
    }
    if (pending.code === code) {
      this.pending.delete(phone);
      return "ok";
    }
    pending.failedAttempts += 1;
    if (pending.failedAttempts >= kMaxAttempts) {
      this.pending.delete(phone);
      return "too-many";
    }
    return "incorrect";
  }

  lastCode(phone: string): string | undefined {
    return this.lastIssued.get(phone);
  }
}
