// Encodings of bytes as text that several folders share.
export { base64ToBytes, base64UrlToBytes, bytesToBase64, bytesToBase64Url } from "./base64";
