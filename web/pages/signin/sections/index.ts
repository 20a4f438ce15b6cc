// What the page shows for each step: the headings, the phone, e-mail, name and passkey sections, the
// link's questions, and the legal links, with the fields and error line their forms share.
export { ConfirmSignInSection } from "./ConfirmSignInSection";
export { EmailSection } from "./EmailSection";
export { legalLinks } from "./legalLinks";
export { NameSection } from "./NameSection";
export { PasskeySection } from "./PasskeySection";
export { PhoneSection } from "./PhoneSection";
export { SignInHeading } from "./SignInHeading";
export { SwitchAccountSection } from "./SwitchAccountSection";
