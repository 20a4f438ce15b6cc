// Between the server's passkey challenge and the assertion it verifies: the WebAuthn request and the
// passkeys plugin's options going out, and the platform's answer coming back as base64url texts.
import type { passkeys } from "../../../native";
import { base64UrlToBytes, bytesToBase64Url } from "../../../encoding";

export interface AllowedCredential {
  id: string;
  type?: string;
  transports?: string[];
}

/** The answer of POST /api/auth/passkey/authenticate. */
export interface PasskeyChallenge {
  challenge: string;
  rpId?: string;
  allowCredentials?: AllowedCredential[];
  userVerification?: string;
  timeout?: number;
}

/** The body of POST /api/auth/passkey/verify; binary values are base64url without padding. */
export interface PasskeyAssertion {
  id: string;
  rawId: string;
  type: string;
  response: {
    authenticatorData: string;
    clientDataJSON: string;
    signature: string;
    userHandle?: string;
  };
}

const defaultUserVerification = "preferred";
const defaultTimeoutMs = 60_000;

export function webAuthnRequest(challenge: PasskeyChallenge): CredentialRequestOptions {
  return {
    publicKey: {
      challenge: base64UrlToBytes(challenge.challenge),
      rpId: challenge.rpId,
      allowCredentials: (challenge.allowCredentials ?? []).map((credential) => ({
        id: base64UrlToBytes(credential.id),
        type: "public-key",
        ...(credential.transports ? { transports: credential.transports as AuthenticatorTransport[] } : {}),
      })),
      userVerification: (challenge.userVerification ?? defaultUserVerification) as UserVerificationRequirement,
      timeout: challenge.timeout ?? defaultTimeoutMs,
    },
  };
}

export function assertionOfCredential(credential: PublicKeyCredential): PasskeyAssertion {
  const response = credential.response as AuthenticatorAssertionResponse;
  return {
    id: credential.id,
    rawId: bytesToBase64Url(credential.rawId),
    type: credential.type,
    response: {
      authenticatorData: bytesToBase64Url(response.authenticatorData),
      clientDataJSON: bytesToBase64Url(response.clientDataJSON),
      signature: bytesToBase64Url(response.signature),
      ...(response.userHandle ? { userHandle: bytesToBase64Url(response.userHandle) } : {}),
    },
  };
}

export function pluginOptions(challenge: PasskeyChallenge): passkeys.AuthenticateOptions {
  return {
    challenge: challenge.challenge,
    rp_id: challenge.rpId ?? "",
    allow_credentials: (challenge.allowCredentials ?? []).map((credential) => ({
      id: credential.id,
      transports: credential.transports ?? [],
    })),
    user_verification: challenge.userVerification ?? defaultUserVerification,
    timeout_ms: challenge.timeout ?? defaultTimeoutMs,
  };
}

// The plugin already speaks base64url; its values pass as they are.
export function assertionOfPlugin(result: passkeys.PasskeyAuthentication): PasskeyAssertion {
  return {
    id: result.credential_id,
    rawId: result.raw_id,
    type: "public-key",
    response: {
      authenticatorData: result.authenticator_data,
      clientDataJSON: result.client_data_json,
      signature: result.signature,
      ...(result.user_handle ? { userHandle: result.user_handle } : {}),
    },
  };
}
