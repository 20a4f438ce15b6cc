// The identity tab: the user's verifiable credentials and presenting one to a verifier.
export { IdentityTab } from "./IdentityTab";
