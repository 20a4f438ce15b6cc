// The referral code a visitor arrived with ("/r/<id>" becomes "/signin?ref=<id>"): kept for the phone
// verification and never cleared here, so it survives until the sign-in that uses it.

import { keep, readKept } from "../../storage";

const referralKey = "quvo_referral_code";

export function rememberReferral(ref: string | null): void {
  const code = ref?.trim() ?? "";
  if (code === "") return;
  // A refused storage loses the referral, never the sign-in.
  keep(referralKey, code);
}

export function storedReferral(): string | null {
  return readKept(referralKey);
}
