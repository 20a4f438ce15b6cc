// A passkey ceremony on this host, registering or signing in: the phone's passkeys plugin where the
// shell runs on an iPhone or iPad, the browser's WebAuthn everywhere else; and what its failure was,
// so that every page reads a dismissed sheet alike.
import { isNativePasskeyPlatform, type HostFacts } from "../../api";

export interface PasskeyCeremony<T> {
  /** The phone's plugin, its answer already in the form the server takes. */
  plugin(): Promise<T>;
  /** The browser's WebAuthn call (`navigator.credentials.create` or `get`). */
  webAuthn(): Promise<Credential | null>;
  ofCredential(credential: PublicKeyCredential): T;
}

// WebAuthn answered, but with nothing the server could take.
class NoCredential extends Error {}

export async function runPasskeyCeremony<T>(host: HostFacts, ceremony: PasskeyCeremony<T>): Promise<T> {
  if (isNativePasskeyPlatform(host)) return ceremony.plugin();
  const credential = await ceremony.webAuthn();
  if (!(credential instanceof PublicKeyCredential)) throw new NoCredential();
  return ceremony.ofCredential(credential);
}

export type PasskeyFailure = { kind: "noCredential" } | { kind: "dismissed" } | { kind: "other"; text: string };

// The system sheet dismissed: the browser's "NotAllowedError", or the plugin's refusal, which the
// bridge hands over as its plain text.
export function passkeyFailure(error: unknown): PasskeyFailure {
  if (error instanceof NoCredential) return { kind: "noCredential" };
  const isThrown = error instanceof Error || error instanceof DOMException;
  const name = isThrown ? error.name : "";
  const text = isThrown ? error.message : typeof error === "string" ? error : "";
  if (name === "NotAllowedError" || text.toLowerCase().includes("passkey dismissed")) return { kind: "dismissed" };
  return { kind: "other", text };
}
