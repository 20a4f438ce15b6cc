// The sign-in page's state and steps: phone code, magic link and its verification, the add-phone and
// name steps that a link sign-in may open, and the way out once signed in.
import { useCallback, useEffect, useReducer, useRef, useState } from "react";
import { useSearchParams } from "react-router";
import { getAccessToken, keepTokens, storeTokens, tokenClaims } from "../../api";
import { redirectTarget, useLeavePage } from "./leaving";
import {
  browserLanguageTags,
  canSendCode,
  canVerifyCode,
  CONSENT_REGIONS,
  countryOf,
  defaultCountry,
  fullPhoneNumber,
  keepCodeDigits,
  keepPhoneCharacters,
  type DialCountry,
} from "./phone";
import { rememberReferral, storedReferral } from "./referralCode";
import {
  accountOfSession,
  currentAccount,
  phoneRefusal,
  refusal,
  saveName,
  sendMagicLink,
  serverErrorOf,
  startPhoneSignIn,
  verifyMagicLink,
  verifyPhoneCode,
  type PhoneStart,
  type LinkSignIn,
  type PhoneVerification,
  type SignInMessage,
} from "./server";
import { deriveCipherKey, getDeviceId, getSessionId, setMeta, track } from "./signInSeams";
import { stageOf, type Method, type SignInStage } from "./signInStage";
import { rememberLinkRequest, takeRequestedLink } from "./linkRequest";
import { initialSignInState, signInReducer, type AccountSwitch, type LinkAccount, type LinkOutcome } from "./signInState";
import { usePasskeySignIn, type PasskeySignIn } from "./passkey";
import { reportFailure, reportDropped } from "../../logging";

export interface SignIn {
  stage: SignInStage;
  method: Method;
  chooseMethod: (method: Method) => void;
  isBusy: boolean;
  error: SignInMessage | null;

  country: DialCountry;
  chooseCountry: (code: string) => void;
  number: string;
  typeNumber: (typed: string) => void;
  needsConsent: boolean;
  hasConsented: boolean;
  setConsent: (ticked: boolean) => void;
  canSendCode: boolean;
  sendCode: () => void;
  /** The full number the code went to. */
  phone: string;
  code: string;
  typeCode: (typed: string) => void;
  canVerifyCode: boolean;
  verifyCode: () => void;
  /** "Change" is offered unless the number is being added to an account. */
  canChangeNumber: boolean;
  changeNumber: () => void;

  email: string;
  typeEmail: (typed: string) => void;
  canSendLink: boolean;
  sendLink: () => void;
  askForAnotherEmail: () => void;

  firstName: string;
  lastName: string;
  typeFirstName: (typed: string) => void;
  typeLastName: (typed: string) => void;
  canSaveName: boolean;
  submitName: () => void;

  /** Set while a link for another account waits for the person's say. */
  accountSwitch: AccountSwitch | null;
  switchAccount: () => void;
  keepAccount: () => void;
  /** Set while a link this device did not ask for, opened signed out, waits for the person's say. */
  signInConfirmation: LinkAccount | null;
  /** "Sign in" takes the link's session as a switch does; "Don't sign in" leaves this device signed out. */
  confirmSignIn: () => void;
  declineSignIn: () => void;

  passkey: PasskeySignIn;
}

// Fields of the device and the session go out only when their modules have a value to give.
function deviceField(): Pick<PhoneStart, "device_fp"> {
  const deviceId = getDeviceId?.() ?? "";
  return deviceId === "" ? {} : { device_fp: deviceId };
}

function sessionField(): Pick<PhoneVerification, "session_id"> {
  const sessionId = getSessionId?.();
  return sessionId === undefined ? {} : { session_id: sessionId };
}

function recordSignIn(redirect: string): void {
  try {
    track?.("user_signed_in", { redirect, ...sessionField() });
  } catch (error) {
    reportFailure("useSignIn: recordSignIn", error);
    // Usage events never hold up a sign-in.
  }
}

// Failures of the at-rest key and of the local store never block sign-in.
async function ignoringFailure(step: Promise<void> | undefined): Promise<void> {
  try {
    await step;
  } catch (error) {
    reportFailure("useSignIn: ignoringFailure", error);
    // Left for the next start-up to retry.
  }
}

// A link's session, once it is this device's: its tokens are kept whatever the page does next, then
// the account says where the sign-in goes on.
async function keepLinkSession(signIn: LinkSignIn): Promise<LinkOutcome> {
  keepTokens(signIn.accessToken, signIn.refreshToken);
  await ignoringFailure(deriveCipherKey?.(signIn.accessToken));
  if (!signIn.hasPhone) return { kind: "addPhone" };
  if (signIn.hasName === false) return { kind: "askName" };
  return { kind: "signedIn" };
}

function isSameAccount(accessToken: string, other: string): boolean {
  const subject = tokenClaims(accessToken)?.sub;
  return typeof subject === "string" && subject === tokenClaims(other)?.sub;
}

const unknownAccount = reportDropped("useSignIn: account lookup", null);

interface CheckedLink {
  outcome: LinkOutcome;
  /** The link's session, held apart until the person agrees to switch to it. */
  held: LinkSignIn | null;
}

// Spends a link token. A link that arrives while another account is signed in here, or while signed
// out without this device having asked for it (any web page or message can hand the app one), changes
// nothing by itself: its session is held and the person is asked.
async function checkLink(token: string): Promise<CheckedLink> {
  let signIn: LinkSignIn;
  try {
    signIn = await verifyMagicLink(token);
  } catch (failure: unknown) {
    return { outcome: { kind: "refused", error: refusal(serverErrorOf(failure), "linkInvalid") }, held: null };
  }
  const signedInHere = getAccessToken();
  if (signedInHere !== null && isSameAccount(signedInHere, signIn.accessToken)) {
    return { outcome: await keepLinkSession(signIn), held: null };
  }
  if (signedInHere === null) {
    const linkAccount = await accountOfSession(signIn.accessToken).catch(unknownAccount);
    if (takeRequestedLink(linkAccount)) return { outcome: await keepLinkSession(signIn), held: null };
    return { outcome: { kind: "confirmSignIn", account: { linkAccount } }, held: signIn };
  }
  const [linkAccount, current] = await Promise.all([
    accountOfSession(signIn.accessToken).catch(unknownAccount),
    currentAccount().catch(unknownAccount),
  ]);
  return { outcome: { kind: "switchAccount", accounts: { linkAccount, currentAccount: current } }, held: signIn };
}

export function useSignIn(): SignIn {
  const [params, setParams] = useSearchParams();
  const linkToken = params.get("token");
  const [redirect] = useState(() => redirectTarget(params.get("redirect"), window.location.href));
  const [state, dispatch] = useReducer(signInReducer, undefined, () =>
    initialSignInState(defaultCountry(browserLanguageTags()), linkToken !== null && linkToken !== ""),
  );
  const { method, country, number, hasConsented, code, email, addPhone, askName, firstName, lastName } = state;
  const { isBusy, error } = state;

  const isAsking = state.switchAccount !== null || state.confirmSignIn !== null;
  const leave = useLeavePage(redirect, addPhone || askName || state.isCheckingLink || isAsking);
  const passkey = usePasskeySignIn(leave);

  const ref = params.get("ref");
  useEffect(() => rememberReferral(ref), [ref]);

  // Each link token is spent once, also when a development render runs the effect twice: the check
  // under way is kept, and a page that is still shown when it ends takes its outcome.
  const linkCheck = useRef<{ token: string; checked: Promise<CheckedLink> } | null>(null);
  const heldSession = useRef<LinkSignIn | null>(null);
  useEffect(() => {
    if (linkToken === null || linkToken === "") return;
    if (linkCheck.current?.token !== linkToken) {
      dispatch({ type: "linkCheckStarted" });
      linkCheck.current = { token: linkToken, checked: checkLink(linkToken) };
    }
    let isShown = true;
    void linkCheck.current.checked.then(({ outcome, held }) => {
      if (!isShown) return;
      heldSession.current = held;
      if (outcome.kind === "signedIn") leave();
      dispatch({ type: "linkChecked", outcome });
    });
    return () => {
      isShown = false;
    };
  }, [linkToken, leave]);

  const stage = stageOf(state);
  const phone = fullPhoneNumber(country.dial, number).trim();
  const needsConsent = CONSENT_REGIONS.has(country.code);
  const mayVerifyCode = canVerifyCode(code, isBusy);
  const maySendCode = canSendCode({ number, needsConsent, hasConsented, isBusy });
  const maySendLink = !isBusy && email.trim() !== "";
  const maySaveName = !isBusy && firstName.trim() !== "";

  const chooseMethod = useCallback((next: Method) => dispatch({ type: "chooseMethod", method: next }), []);

  const chooseCountry = useCallback((countryCode: string) => {
    const chosen = countryOf(countryCode);
    if (chosen) dispatch({ type: "chooseCountry", country: chosen });
  }, []);

  const refused = (message: SignInMessage) => dispatch({ type: "requestRefused", error: message });

  const sendCode = () => {
    if (!maySendCode) return;
    dispatch({ type: "requestStarted" });
    startPhoneSignIn({ phone, ...deviceField() })
      .then(() => dispatch({ type: "codeSent" }))
      .catch((failure: unknown) => refused(phoneRefusal(serverErrorOf(failure), "couldNotSend")));
  };

  const verifyCode = () => {
    if (!mayVerifyCode) return;
    dispatch({ type: "requestStarted" });
    const referral = storedReferral();
    verifyPhoneCode({
      phone,
      code: code.trim(),
      ...sessionField(),
      user_region: country.code,
      ...(needsConsent ? { consent_at: new Date().toISOString() } : {}),
      ...(referral !== null ? { referral_code: referral } : {}),
      ...deviceField(),
    })
      .then((tokens) => {
        storeTokens(tokens.accessToken, tokens.refreshToken);
        recordSignIn(redirect);
        leave();
      })
      .catch((failure: unknown) => refused(phoneRefusal(serverErrorOf(failure), "signInFailed")));
  };

  const sendLink = () => {
    if (!maySendLink) return;
    dispatch({ type: "requestStarted" });
    sendMagicLink(email.trim())
      .then(() => {
        rememberLinkRequest(email);
        dispatch({ type: "linkSent" });
      })
      .catch((failure: unknown) => refused(refusal(serverErrorOf(failure), "linkNotSent")));
  };

  const switchAccount = () => {
    const held = heldSession.current;
    if (held === null) return;
    heldSession.current = null;
    dispatch({ type: "switchConfirmed" });
    void keepLinkSession(held).then((outcome) => {
      if (outcome.kind === "signedIn") leave();
      dispatch({ type: "linkChecked", outcome });
    });
  };

  // The link's session is let go unused; this device stays as it was.
  const keepAccount = () => {
    heldSession.current = null;
    leave();
  };

  // Signed out, the page stays for a sign-in of the person's own; the spent token leaves the address.
  const declineSignIn = () => {
    heldSession.current = null;
    dispatch({ type: "linkDeclined" });
    setParams(
      (current) => {
        current.delete("token");
        return current;
      },
      { replace: true },
    );
  };

  const submitName = () => {
    if (!maySaveName) return;
    const first = firstName.trim();
    dispatch({ type: "requestStarted" });
    saveName(first, lastName.trim())
      .then(async () => {
        await ignoringFailure(setMeta?.("user_name", first));
        leave();
      })
      .catch((failure: unknown) => refused(refusal(serverErrorOf(failure), "nameNotSaved")));
  };

  return {
    stage,
    method,
    chooseMethod,
    isBusy,
    error,
    country,
    chooseCountry,
    number,
    typeNumber: (typed) => dispatch({ type: "typeNumber", number: keepPhoneCharacters(typed) }),
    needsConsent,
    hasConsented,
    setConsent: (ticked) => dispatch({ type: "setConsent", ticked }),
    canSendCode: maySendCode,
    sendCode,
    phone,
    code,
    typeCode: (typed) => dispatch({ type: "typeCode", code: keepCodeDigits(typed) }),
    canVerifyCode: mayVerifyCode,
    verifyCode,
    canChangeNumber: !addPhone,
    changeNumber: () => dispatch({ type: "changeNumber" }),
    email,
    typeEmail: (typed) => dispatch({ type: "typeEmail", email: typed }),
    canSendLink: maySendLink,
    sendLink,
    askForAnotherEmail: () => dispatch({ type: "askForAnotherEmail" }),
    firstName,
    lastName,
    typeFirstName: (typed) => dispatch({ type: "typeFirstName", firstName: typed }),
    typeLastName: (typed) => dispatch({ type: "typeLastName", lastName: typed }),
    canSaveName: maySaveName,
    submitName,
    accountSwitch: state.switchAccount,
    switchAccount,
    keepAccount,
    signInConfirmation: state.confirmSignIn,
    confirmSignIn: switchAccount,
    declineSignIn,
    passkey,
  };
}
