// The referral code a visitor arrived with ("/r/<id>" becomes "/signin?ref=<id>"): kept for the phone
// verification and never cleared here, so it survives until the sign-in that uses it.

const referralKey = "quvo_referral_code";

export function rememberReferral(ref: string | null): void {
  const code = ref?.trim() ?? "";
  if (code === "") return;
  try {
    localStorage.setItem(referralKey, code);
  } catch {
    // A refused storage loses the referral, never the sign-in.
  }
}

export function storedReferral(): string | null {
  try {
    return localStorage.getItem(referralKey);
  } catch {
    return null;
  }
}
