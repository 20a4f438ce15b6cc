// What the phone step's fields accept and when its buttons may be pressed.

const shortestNumber = 5;
const longestCode = 6;
const shortestCode = 4;

/** The number field keeps digits, white space, "-", "(" and ")". */
export function keepPhoneCharacters(typed: string): string {
  return typed.replace(/[^\d\s\-()]/g, "");
}

/** The code field keeps the first six digits of whatever was typed or pasted. */
export function keepCodeDigits(typed: string): string {
  return typed.replace(/\D/g, "").slice(0, longestCode);
}

// White space goes; hyphens and parentheses stay for the server to read.
export function fullPhoneNumber(dial: string, typed: string): string {
  return `${dial}${typed.replace(/\s/g, "")}`;
}

export interface NumberStep {
  number: string;
  needsConsent: boolean;
  hasConsented: boolean;
  isBusy: boolean;
}

export function canSendCode({ number, needsConsent, hasConsented, isBusy }: NumberStep): boolean {
  return !isBusy && number.trim().length >= shortestNumber && (!needsConsent || hasConsented);
}

export function canVerifyCode(code: string, isBusy: boolean): boolean {
  return !isBusy && code.length >= shortestCode;
}
