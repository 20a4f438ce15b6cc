// What the at-rest key is derived from: a per-device secret joined with the account's stable id.
// The access token itself would not do: it changes on every refresh, and a key made from an earlier
// token cannot open what was sealed under it.
import { tokenClaims } from "../../api";
import { bytesToBase64 } from "../../encoding";
import { deviceRandomBytes } from "./deviceRandom";

/** Kept beside the salt and, like it, across sign-out. */
export const deviceSecretKey = "quvo_enc_device_secret";

const deviceSecretBytes = 32;

export function sessionKeyMaterial(accessToken: string): string {
  const secret = bytesToBase64(deviceRandomBytes(deviceSecretKey, deviceSecretBytes));
  const subject = tokenClaims(accessToken)?.sub;
  return typeof subject === "string" && subject !== "" ? `${secret}:${subject}` : secret;
}
