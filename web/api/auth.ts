// The auth module: the stored session and its renewal, as the pages use them.
export { ensureFreshToken } from "./defaultClient";
export { clearTokens, getAccessToken, getSecondBackendToken, keepTokens, storeTokens, writeTokenCookie } from "./tokens";
export { useAccessToken } from "./useAccessToken";
export { useClientHydrated } from "./useClientHydrated";
export { useHasAuthToken } from "./useHasAuthToken";
export { useSessionRefused } from "./sessionEnd";
