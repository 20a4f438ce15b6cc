// What the sign-in page holds between renders, and every way it changes: the visitor's typing and
// choices, and the answers of the server to each step.
import type { DialCountry } from "./phone";
import type { SignInMessage } from "./server";
import type { EmailState, Method, PhoneStep } from "./signInStage";

export interface SignInState {
  method: Method;
  phoneStep: PhoneStep;
  emailState: EmailState;
  country: DialCountry;
  number: string;
  hasConsented: boolean;
  code: string;
  email: string;
  /** A link sign-in found no phone on the account: the number is added before leaving. */
  addPhone: boolean;
  /** A link sign-in found no name on the account: it is asked before leaving. */
  askName: boolean;
  firstName: string;
  lastName: string;
  isBusy: boolean;
  error: SignInMessage | null;
  /** A link being checked holds the page: its tokens are kept before the follow-up step is known. */
  isCheckingLink: boolean;
  /** A link for another account than the one signed in here, waiting for the person's say. */
  switchAccount: AccountSwitch | null;
  /** A link this device did not ask for, opened while signed out, waiting for the person's say. */
  confirmSignIn: LinkAccount | null;
}

/** The account a link signs in as; null where the server could not say. */
export interface LinkAccount {
  linkAccount: string | null;
}

/** The two accounts a switch would go between; null where the server could not say. */
export interface AccountSwitch {
  linkAccount: string | null;
  currentAccount: string | null;
}

/** Where a checked link leads: a step of its own here, straight out, or back to the e-mail field. */
export type LinkOutcome =
  | { kind: "addPhone" }
  | { kind: "askName" }
  | { kind: "signedIn" }
  | { kind: "refused"; error: SignInMessage }
  | { kind: "switchAccount"; accounts: AccountSwitch }
  | { kind: "confirmSignIn"; account: LinkAccount };

export type SignInAction =
  | { type: "chooseMethod"; method: Method }
  | { type: "chooseCountry"; country: DialCountry }
  | { type: "typeNumber"; number: string }
  | { type: "setConsent"; ticked: boolean }
  | { type: "typeCode"; code: string }
  | { type: "typeEmail"; email: string }
  | { type: "typeFirstName"; firstName: string }
  | { type: "typeLastName"; lastName: string }
  | { type: "changeNumber" }
  | { type: "askForAnotherEmail" }
  /** A call to the server went out: the page is busy and the last error goes. */
  | { type: "requestStarted" }
  /** A call failed: its message shows and the page is free again. */
  | { type: "requestRefused"; error: SignInMessage }
  | { type: "codeSent" }
  | { type: "linkSent" }
  | { type: "linkCheckStarted" }
  | { type: "linkChecked"; outcome: LinkOutcome }
  /** The person said yes to the switch or the sign-in: the link's session is being kept. */
  | { type: "switchConfirmed" }
  /** The person would not sign in with a link this device did not ask for: the page starts over. */
  | { type: "linkDeclined" };

/** A page opened with a link token is held from its first render: nothing leaves before the check. */
export function initialSignInState(country: DialCountry, hasLinkToken = false): SignInState {
  return {
    method: "phone",
    phoneStep: "phone",
    emailState: "input",
    country,
    number: "",
    hasConsented: false,
    code: "",
    email: "",
    addPhone: false,
    askName: false,
    firstName: "",
    lastName: "",
    isBusy: hasLinkToken,
    error: null,
    isCheckingLink: hasLinkToken,
    switchAccount: null,
    confirmSignIn: null,
  };
}

function afterLinkCheck(state: SignInState, outcome: LinkOutcome): SignInState {
  const checked = { ...state, isCheckingLink: false };
  switch (outcome.kind) {
    case "addPhone":
      return { ...checked, method: "phone", phoneStep: "phone", addPhone: true, isBusy: false };
    case "askName":
      return { ...checked, askName: true, isBusy: false };
    case "signedIn":
      // The page is leaving; it stays busy until it is gone.
      return checked;
    case "refused":
      return { ...checked, error: outcome.error, method: "email", emailState: "input", isBusy: false };
    case "switchAccount":
      return { ...checked, switchAccount: outcome.accounts, isBusy: false };
    case "confirmSignIn":
      return { ...checked, confirmSignIn: outcome.account, isBusy: false };
  }
}

export function signInReducer(state: SignInState, action: SignInAction): SignInState {
  switch (action.type) {
    case "chooseMethod":
      return {
        ...state,
        error: null,
        method: action.method,
        ...(action.method === "phone" ? { emailState: "input" } : { phoneStep: "phone" }),
      };
    case "chooseCountry":
      // Consent given for one region does not carry over to another.
      return { ...state, country: action.country, hasConsented: false };
    case "typeNumber":
      return { ...state, number: action.number };
    case "setConsent":
      return { ...state, hasConsented: action.ticked };
    case "typeCode":
      return { ...state, code: action.code };
    case "typeEmail":
      return { ...state, email: action.email };
    case "typeFirstName":
      return { ...state, firstName: action.firstName };
    case "typeLastName":
      return { ...state, lastName: action.lastName };
    case "changeNumber":
      return { ...state, phoneStep: "phone", code: "", error: null };
    case "askForAnotherEmail":
      return { ...state, emailState: "input" };
    case "requestStarted":
      return { ...state, error: null, isBusy: true };
    case "requestRefused":
      return { ...state, error: action.error, isBusy: false };
    case "codeSent":
      return { ...state, phoneStep: "otp", isBusy: false };
    case "linkSent":
      return { ...state, emailState: "sent", isBusy: false };
    case "linkCheckStarted":
      return { ...state, error: null, isBusy: true, isCheckingLink: true };
    case "linkChecked":
      return afterLinkCheck(state, action.outcome);
    case "switchConfirmed":
      return { ...state, switchAccount: null, confirmSignIn: null, isBusy: true, isCheckingLink: true };
    case "linkDeclined":
      return { ...state, confirmSignIn: null, isBusy: false, isCheckingLink: false };
  }
}
