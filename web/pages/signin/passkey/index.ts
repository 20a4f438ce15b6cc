// Signing in with a passkey: the challenge answered by the browser's WebAuthn or the phone's plugin.
export type { PasskeyAssertion, PasskeyChallenge } from "./passkeyAssertion";
export { usePasskeySignIn, type PasskeySignIn } from "./usePasskeySignIn";
