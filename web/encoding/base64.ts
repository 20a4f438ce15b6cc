// Base64 both ways, standard (padded: sealed texts, the stored salt, offline notes) and url-safe
// (unpadded: passkeys, tokens' claims, push keys, deck codes). Bytes go to text in slices, so a large
// array never becomes one call's arguments.

const kSliceBytes = 0x8000;

type Bytes = ArrayBuffer | ArrayBufferView;

function viewOf(bytes: Bytes): Uint8Array {
  return bytes instanceof ArrayBuffer ? new Uint8Array(bytes) : new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
}

export function bytesToBase64(bytes: Bytes): string {
  const view = viewOf(bytes);
  let binary = "";
  for (let start = 0; start < view.length; start += kSliceBytes) {
    binary += String.fromCharCode(...view.subarray(start, start + kSliceBytes));
  }
  return btoa(binary);
}

/** Throws on text that is not base64. Padding may be left off. */
export function base64ToBytes(text: string): Uint8Array<ArrayBuffer> {
  const padded = text + "=".repeat((4 - (text.length % 4)) % 4);
  return Uint8Array.from(atob(padded), (char) => char.charCodeAt(0));
}

export function bytesToBase64Url(bytes: Bytes): string {
  return bytesToBase64(bytes).replaceAll("+", "-").replaceAll("/", "_").replace(/=+$/, "");
}

/** Throws on text that is not base64url. */
export function base64UrlToBytes(text: string): Uint8Array<ArrayBuffer> {
  return base64ToBytes(text.replaceAll("-", "+").replaceAll("_", "/"));
}
