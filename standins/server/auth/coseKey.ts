// A passkey's COSE public key turned into a JSON Web Key that node:crypto can verify with.
import { createPublicKey, type JsonWebKey } from "node:crypto";
import type { CborValue } from "./cbor";

export const kEs256 = -7;
export const kRs256 = -257;

export interface PasskeyPublicKey {
  jwk: JsonWebKey;
  algorithm: number;
}

function bytesAt(key: Map<CborValue, CborValue>, label: number): Buffer {
  const value = key.get(label);
  if (!(value instanceof Uint8Array)) throw new Error(`COSE key lacks parameter ${label}`);
  return Buffer.from(value);
}

export function coseToJwk(key: CborValue): PasskeyPublicKey {
  if (!(key instanceof Map)) throw new Error("the COSE key is not a map");
  const keyType = key.get(1);
  const algorithm = key.get(3);
  let jwk: JsonWebKey;
  if (keyType === 2 && algorithm === kEs256 && key.get(-1) === 1) {
    const x = bytesAt(key, -2);
    const y = bytesAt(key, -3);
    if (x.length !== 32 || y.length !== 32) throw new Error("a P-256 key has 32-byte coordinates");
    jwk = { kty: "EC", crv: "P-256", x: x.toString("base64url"), y: y.toString("base64url") };
  } else if (keyType === 3 && algorithm === kRs256) {
    jwk = { kty: "RSA", n: bytesAt(key, -1).toString("base64url"), e: bytesAt(key, -2).toString("base64url") };
  } else {
    throw new Error("only ES256 (P-256) and RS256 passkeys are supported");
  }
  // Rejects points off the curve and malformed moduli before the key is stored.
  createPublicKey({ key: jwk, format: "jwk" });
  return { jwk, algorithm };
}
