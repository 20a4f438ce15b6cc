// The verifiable credential a mastered deck earns: asking for it, what a refusal means, and its
// public verification page.
export { CredentialPanel } from "./CredentialPanel";
