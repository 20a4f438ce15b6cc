// The account's phone number: shown masked, and changed by a code sent to the new number.
export { PhoneSection } from "./PhoneSection";
export { usePhoneChange } from "./usePhoneChange";
