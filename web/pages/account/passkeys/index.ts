// The account's passkeys: the list, registering one on this device, and removing one.
export { PasskeysSection } from "./PasskeysSection";
export { usePasskeys } from "./usePasskeys";
