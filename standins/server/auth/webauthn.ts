// The relying party's checks of WebAuthn ceremonies: client data, authenticator data and assertion signatures.
import { createHash, verify } from "node:crypto";
import { badRequest, unauthorized } from "../http/httpError";
import { isAllowedOrigin } from "../http/cors";
import { decodeCbor, decodeCborPrefix } from "./cbor";
import { coseToJwk, kEs256, type PasskeyPublicKey } from "./coseKey";

const kUserPresent = 0x01;
const kAttestedCredential = 0x40;

export interface AuthenticatorData {
  rpIdHash: Buffer;
  flags: number;
  signCount: number;
  credential: { id: Buffer; publicKey: PasskeyPublicKey } | null;
}

export function decodeBase64url(text: string, field: string): Buffer {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw badRequest(`"${field}" must be base64url without padding`);
  return Buffer.from(text, "base64url");
}

export function sha256(data: Uint8Array | string): Buffer {
  return createHash("sha256").update(data).digest();
}

// The client data says which ceremony ran, for which challenge, on which page.
export function checkClientData(clientDataJson: Buffer, type: string): { challenge: string } {
  let data: { type?: unknown; challenge?: unknown; origin?: unknown };
  try {
    data = JSON.parse(clientDataJson.toString("utf8")) as typeof data;
  } catch {
    throw badRequest("clientDataJSON is not JSON");
  }
  if (data.type !== type) throw unauthorized(`The passkey answered a ${String(data.type)} ceremony`);
  if (typeof data.origin !== "string" || !isAllowedOrigin(data.origin)) {
    throw unauthorized("The passkey was used on an unknown origin");
  }
  if (typeof data.challenge !== "string") throw badRequest("clientDataJSON has no challenge");
  return { challenge: data.challenge };
}

export function parseAuthenticatorData(bytes: Buffer): AuthenticatorData {
  if (bytes.length < 37) throw badRequest("authenticator data is too short");
  const flags = bytes[32] ?? 0;
  const signCount = bytes.readUInt32BE(33);
  let credential: AuthenticatorData["credential"] = null;
  if (flags & kAttestedCredential) {
    if (bytes.length < 55) throw badRequest("authenticator data ends inside the attested credential");
    const idLength = bytes.readUInt16BE(53);
    const id = bytes.subarray(55, 55 + idLength);
    if (id.length !== idLength) throw badRequest("authenticator data ends inside the credential id");
    try {
      const { value } = decodeCborPrefix(bytes.subarray(55 + idLength));
      credential = { id, publicKey: coseToJwk(value) };
    } catch (error) {
      throw badRequest(`The passkey's public key is unusable: ${(error as Error).message}`);
    }
  }
  return { rpIdHash: bytes.subarray(0, 32), flags, signCount, credential };
}

// Attestation statements are not checked: registration asks for "none".
export function authenticatorDataOfAttestation(attestationObject: Buffer): Buffer {
  let decoded;
  try {
    decoded = decodeCbor(attestationObject);
  } catch {
    throw badRequest("attestationObject is not CBOR");
  }
  const authData = decoded instanceof Map ? decoded.get("authData") : undefined;
  if (!(authData instanceof Uint8Array)) throw badRequest("attestationObject has no authData");
  return Buffer.from(authData);
}

export function checkRelyingParty(data: AuthenticatorData, rpId: string): void {
  if (!data.rpIdHash.equals(sha256(rpId))) throw unauthorized("The passkey belongs to another site");
  if (!(data.flags & kUserPresent)) throw unauthorized("The passkey was used without the user present");
}

export function isAssertionSigned(
  key: PasskeyPublicKey,
  authenticatorData: Buffer,
  clientDataJson: Buffer,
  signature: Buffer,
): boolean {
  const signed = Buffer.concat([authenticatorData, sha256(clientDataJson)]);
  const publicKey = { key: key.jwk, format: "jwk" as const };
  try {
    return key.algorithm === kEs256
      ? verify("sha256", signed, { ...publicKey, dsaEncoding: "der" }, signature)
      : verify("sha256", signed, publicKey, signature);
  } catch {
    return false;
  }
}
