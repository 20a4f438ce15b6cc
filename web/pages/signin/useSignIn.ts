// The sign-in page's state and steps: phone code, magic link and its verification, the add-phone and
// name steps that a link sign-in may open, and the way out once signed in.
import { useCallback, useEffect, useRef, useState } from "react";
import { useSearchParams } from "react-router";
import { keepTokens, storeTokens } from "../../api";
import { browserLanguageTags, defaultCountry } from "./defaultCountry";
import { CONSENT_REGIONS, countryOf, type DialCountry } from "./dialCountries";
import { canSendCode, canVerifyCode, fullPhoneNumber, keepCodeDigits, keepPhoneCharacters } from "./phoneFields";
import { redirectTarget } from "./redirectTarget";
import { rememberReferral, storedReferral } from "./referralCode";
import { serverErrorOf } from "./serverRefusal";
import {
  saveName,
  sendMagicLink,
  startPhoneSignIn,
  verifyMagicLink,
  verifyPhoneCode,
  type PhoneStart,
  type PhoneVerification,
} from "./signInApi";
import { phoneRefusal, refusal, type SignInMessage } from "./signInMessages";
import { deriveCipherKey, getDeviceId, getSessionId, setMeta, track } from "./signInSeams";
import { stageOf, type EmailState, type Method, type PhoneStep, type SignInStage } from "./signInStage";
import { useLeavePage } from "./useLeavePage";
import { usePasskeySignIn, type PasskeySignIn } from "./usePasskeySignIn";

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
  } catch {
    // Usage events never hold up a sign-in.
  }
}

// Failures of the at-rest key and of the local store never block sign-in.
async function ignoringFailure(step: Promise<void> | undefined): Promise<void> {
  try {
    await step;
  } catch {
    // Left for the next start-up to retry.
  }
}

export function useSignIn(): SignIn {
  const [params] = useSearchParams();
  const linkToken = params.get("token");
  const [redirect] = useState(() => redirectTarget(params.get("redirect"), window.location.href));

  const [method, setMethod] = useState<Method>("phone");
  const [phoneStep, setPhoneStep] = useState<PhoneStep>("phone");
  const [emailState, setEmailState] = useState<EmailState>("input");
  const [country, setCountry] = useState(() => defaultCountry(browserLanguageTags()));
  const [number, setNumber] = useState("");
  const [hasConsented, setConsent] = useState(false);
  const [code, setCode] = useState("");
  const [email, setEmail] = useState("");
  const [addPhone, setAddPhone] = useState(false);
  const [askName, setAskName] = useState(false);
  const [firstName, setFirstName] = useState("");
  const [lastName, setLastName] = useState("");
  const [isBusy, setBusy] = useState(false);
  const [error, setError] = useState<SignInMessage | null>(null);

  // A link being checked holds the page too: its tokens are kept before the follow-up step is known,
  // and the page must not leave in between.
  const [isCheckingLink, setCheckingLink] = useState(false);
  const leave = useLeavePage(redirect, addPhone || askName || isCheckingLink);
  const passkey = usePasskeySignIn(leave);

  const ref = params.get("ref");
  useEffect(() => rememberReferral(ref), [ref]);

  // Each link token is spent once, also when a development render runs the effect twice.
  const verifiedToken = useRef<string | null>(null);
  useEffect(() => {
    if (linkToken === null || linkToken === "" || verifiedToken.current === linkToken) return;
    verifiedToken.current = linkToken;
    setBusy(true);
    setCheckingLink(true);
    setError(null);
    verifyMagicLink(linkToken)
      .then(async (signIn) => {
        keepTokens(signIn.accessToken, signIn.refreshToken);
        await ignoringFailure(deriveCipherKey?.(signIn.accessToken));
        if (!signIn.hasPhone) {
          setMethod("phone");
          setPhoneStep("phone");
          setAddPhone(true);
        } else if (signIn.hasName === false) {
          setAskName(true);
        } else {
          leave();
          return;
        }
        setBusy(false);
      })
      .catch((failure: unknown) => {
        setError(refusal(serverErrorOf(failure), "linkInvalid"));
        setMethod("email");
        setEmailState("input");
        setBusy(false);
      })
      .finally(() => setCheckingLink(false));
  }, [linkToken, leave]);

  const stage = stageOf({ method, phoneStep, emailState, addPhone, askName });
  const phone = fullPhoneNumber(country.dial, number).trim();
  const needsConsent = CONSENT_REGIONS.has(country.code);
  const mayVerifyCode = canVerifyCode(code, isBusy);
  const maySendCode = canSendCode({ number, needsConsent, hasConsented, isBusy });
  const maySendLink = !isBusy && email.trim() !== "";
  const maySaveName = !isBusy && firstName.trim() !== "";

  const chooseMethod = useCallback((next: Method) => {
    setError(null);
    if (next === "phone") setEmailState("input");
    else setPhoneStep("phone");
    setMethod(next);
  }, []);

  const chooseCountry = useCallback((countryCode: string) => {
    const chosen = countryOf(countryCode);
    if (!chosen) return;
    setCountry(chosen);
    setConsent(false);
  }, []);

  const sendCode = () => {
    if (!maySendCode) return;
    setError(null);
    setBusy(true);
    startPhoneSignIn({ phone, ...deviceField() })
      .then(() => setPhoneStep("otp"))
      .catch((failure: unknown) => setError(phoneRefusal(serverErrorOf(failure), "couldNotSend")))
      .finally(() => setBusy(false));
  };

  const verifyCode = () => {
    if (!mayVerifyCode) return;
    setError(null);
    setBusy(true);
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
      .catch((failure: unknown) => {
        setError(phoneRefusal(serverErrorOf(failure), "signInFailed"));
        setBusy(false);
      });
  };

  const changeNumber = () => {
    setPhoneStep("phone");
    setCode("");
    setError(null);
  };

  const sendLink = () => {
    if (!maySendLink) return;
    setError(null);
    setBusy(true);
    sendMagicLink(email.trim())
      .then(() => setEmailState("sent"))
      .catch((failure: unknown) => setError(refusal(serverErrorOf(failure), "linkNotSent")))
      .finally(() => setBusy(false));
  };

  const submitName = () => {
    if (!maySaveName) return;
    const first = firstName.trim();
    setError(null);
    setBusy(true);
    saveName(first, lastName.trim())
      .then(async () => {
        await ignoringFailure(setMeta?.("user_name", first));
        leave();
      })
      .catch((failure: unknown) => {
        setError(refusal(serverErrorOf(failure), "nameNotSaved"));
        setBusy(false);
      });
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
    typeNumber: (typed) => setNumber(keepPhoneCharacters(typed)),
    needsConsent,
    hasConsented,
    setConsent,
    canSendCode: maySendCode,
    sendCode,
    phone,
    code,
    typeCode: (typed) => setCode(keepCodeDigits(typed)),
    canVerifyCode: mayVerifyCode,
    verifyCode,
    canChangeNumber: !addPhone,
    changeNumber,
    email,
    typeEmail: setEmail,
    canSendLink: maySendLink,
    sendLink,
    askForAnotherEmail: () => setEmailState("input"),
    firstName,
    lastName,
    typeFirstName: setFirstName,
    typeLastName: setLastName,
    canSaveName: maySaveName,
    submitName,
    passkey,
  };
}
