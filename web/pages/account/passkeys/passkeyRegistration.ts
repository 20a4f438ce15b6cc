// Between the server's creation options and the credential it verifies: the WebAuthn creation and
// the passkeys plugin's options going out, the platform's answer coming back as base64url texts.
import type { passkeys } from "../../../native";
import { base64UrlToBytes, bytesToBase64Url } from "../../../encoding";

export interface ExcludedCredential {
  id: string;
  type?: string;
  transports?: string[];
}

/** The answer of POST /api/auth/passkey/register. */
export interface CreationOptions {
  challenge: string;
  rp: { id?: string; name: string };
  user: { id: string; name: string; displayName?: string };
  pubKeyCredParams?: { type: string; alg: number }[];
  timeout?: number;
  attestation?: string;
  authenticatorSelection?: { userVerification?: string };
  excludeCredentials?: ExcludedCredential[];
}

/** The body of POST /api/auth/passkey/register/verify. */
export interface NewPasskey {
  id: string;
  rawId: string;
  type: "public-key";
  response: { attestationObject: string; clientDataJSON: string };
}

const defaultTimeoutMs = 60_000;
const defaultAttestation = "none";
const defaultUserVerification = "preferred";

export function webAuthnCreation(options: CreationOptions): CredentialCreationOptions {
  return {
    publicKey: {
      challenge: base64UrlToBytes(options.challenge),
      rp: options.rp,
      user: {
        id: base64UrlToBytes(options.user.id),
        name: options.user.name,
        displayName: options.user.displayName ?? options.user.name,
      },
      pubKeyCredParams: (options.pubKeyCredParams ?? []).map((param) => ({ type: "public-key", alg: param.alg })),
      timeout: options.timeout ?? defaultTimeoutMs,
      attestation: (options.attestation ?? defaultAttestation) as AttestationConveyancePreference,
      authenticatorSelection: {
        userVerification: (options.authenticatorSelection?.userVerification ??
          defaultUserVerification) as UserVerificationRequirement,
      },
      excludeCredentials: (options.excludeCredentials ?? []).map((credential) => ({
        id: base64UrlToBytes(credential.id),
        type: "public-key",
        ...(credential.transports ? { transports: credential.transports as AuthenticatorTransport[] } : {}),
      })),
    },
  };
}

export function newPasskeyOfCredential(credential: PublicKeyCredential): NewPasskey {
  const response = credential.response as AuthenticatorAttestationResponse;
  return {
    id: credential.id,
    rawId: bytesToBase64Url(credential.rawId),
    type: "public-key",
    response: {
      attestationObject: bytesToBase64Url(response.attestationObject),
      clientDataJSON: bytesToBase64Url(response.clientDataJSON),
    },
  };
}

export function pluginRegisterOptions(options: CreationOptions): passkeys.RegisterOptions {
  return {
    challenge: options.challenge,
    rp_id: options.rp.id ?? "",
    rp_name: options.rp.name,
    user_id: options.user.id,
    user_name: options.user.name,
    user_display_name: options.user.displayName ?? options.user.name,
    user_verification: options.authenticatorSelection?.userVerification ?? defaultUserVerification,
    attestation: options.attestation ?? defaultAttestation,
    timeout_ms: options.timeout ?? defaultTimeoutMs,
    exclude_credentials: (options.excludeCredentials ?? []).map((credential) => ({
      id: credential.id,
      transports: credential.transports ?? [],
    })),
  };
}

// The plugin already speaks base64url; its values pass as they are.
export function newPasskeyOfPlugin(result: passkeys.PasskeyRegistration): NewPasskey {
  return {
    id: result.credential_id,
    rawId: result.raw_id,
    type: "public-key",
    response: { attestationObject: result.attestation_object, clientDataJSON: result.client_data_json },
  };
}
