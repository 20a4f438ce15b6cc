// The at-rest cipher: the key derived from a per-device secret and the account's stable id, and the
// free texts sealed with it and opened on reading.
export {
  clearCipherKey,
  currentCipherKey,
  deriveCipherKey,
  forgetEarlierCipherKey,
  hasCipherKey,
  hasEarlierCipherKey,
  isSealed,
  isSealedAsBefore,
  type OpenedText,
  openSealed,
  openText,
  saltKey,
  sealedAgain,
  sealedAsNow,
  sealText,
  sealTextWith,
} from "./atRestCipher";
export { deviceSecretKey, forgetDeviceSecret, onSecretOutsideKeyring } from "./keyMaterial";
