// The sign-in page and the maker's server: its calls, a refused call, and the error lines shown of one.
export {
  accountOfSession,
  currentAccount,
  saveName,
  sendMagicLink,
  startPasskeySignIn,
  startPhoneSignIn,
  verifyMagicLink,
  verifyPasskey,
  verifyPhoneCode,
  type LinkSignIn,
  type PhoneStart,
  type PhoneVerification,
} from "./signInApi";
export { serverErrorOf } from "./serverRefusal";
export { passkeyRefusal, phoneRefusal, refusal, type SignInMessage } from "./signInMessages";
