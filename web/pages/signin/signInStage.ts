// Which step of sign-in the page shows, and the headings, tabs and passkey button that go with it.

export type Method = "phone" | "email";
export type PhoneStep = "phone" | "otp";
export type EmailState = "input" | "sent";

export type SignInStage = "switchAccount" | "confirmSignIn" | "name" | "code" | "addPhone" | "linkSent" | "choose";

export interface StageFacts {
  method: Method;
  phoneStep: PhoneStep;
  emailState: EmailState;
  addPhone: boolean;
  askName: boolean;
  /** Null unless a link for another account waits for the person's say. */
  switchAccount: object | null;
  /** Null unless a link this device did not ask for waits for the person's say. */
  confirmSignIn: object | null;
}

export function stageOf({ method, phoneStep, emailState, addPhone, askName, switchAccount, confirmSignIn }: StageFacts): SignInStage {
  if (switchAccount !== null) return "switchAccount";
  if (confirmSignIn !== null) return "confirmSignIn";
  if (askName) return "name";
  if (method === "phone" && phoneStep === "otp") return "code";
  if (addPhone) return "addPhone";
  if (method === "email" && emailState === "sent") return "linkSent";
  return "choose";
}

/** Keys of the `signin` namespace: the small upper-case line, the title and the line under it. */
export interface StageHeading {
  eyebrow: string;
  title: string;
  lead: string | null;
}

const headings: Readonly<Record<SignInStage, StageHeading>> = {
  switchAccount: { eyebrow: "eyebrow.signIn", title: "switchAccount.title", lead: null },
  confirmSignIn: { eyebrow: "eyebrow.signIn", title: "confirmSignIn.title", lead: null },
  name: { eyebrow: "eyebrow.almostThere", title: "title.name", lead: "lead.name" },
  code: { eyebrow: "eyebrow.verify", title: "title.code", lead: "lead.sentTo" },
  addPhone: { eyebrow: "eyebrow.signIn", title: "title.addPhone", lead: "lead.addPhone" },
  linkSent: { eyebrow: "eyebrow.signIn", title: "title.linkSent", lead: null },
  choose: { eyebrow: "eyebrow.signIn", title: "title.welcome", lead: null },
};

export function headingOf(stage: SignInStage): StageHeading {
  return headings[stage];
}

/** The method tabs belong to the first steps; a code, an added phone or a name holds the person to one path. */
export function showsMethodTabs(stage: SignInStage): boolean {
  return stage === "choose" || stage === "linkSent";
}

export function showsPasskey(stage: SignInStage, isPasskeyAvailable: boolean): boolean {
  return isPasskeyAvailable && stage === "choose";
}
