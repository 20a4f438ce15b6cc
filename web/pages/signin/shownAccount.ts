// An account as the sign-in questions name it, so that no address can pass for another: printable
// ASCII stays as it is, every other character (a look-alike letter such as Cyrillic "і", an invisible
// one, a direction control) shows as its code point, e.g. "[U+200B]".

const isPrintableAscii = (char: string) => char >= "!" && char <= "~";

export function shownAccount(account: string): string {
  return Array.from(account, (char) =>
    isPrintableAscii(char) ? char : `[U+${char.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0")}]`,
  ).join("");
}

/** Whether the account is all printable ASCII: only such an account's link may be taken without asking. */
export function isPlainAccount(account: string): boolean {
  return Array.from(account).every(isPrintableAscii);
}
