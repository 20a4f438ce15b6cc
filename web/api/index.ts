// The server gateway: every request of the page to the maker's servers goes through here.
export { createApiClient, type ApiClient, type ApiClientOptions, type FetchLike, type FetchWithToken } from "./apiClient";
export { ApiError } from "./apiError";
export { tokenClaims } from "./tokenExpiry";
export * from "./auth";
export { apiBases, configureApiBases, configurePlaidHost, plaidHost, type ApiBases } from "./bases";
export { apiAnswer, apiDelete, apiFetch, apiGet, apiPatch, apiPost, fetchWithToken, rawFetch } from "./defaultClient";
export { jsonRequest, readAnswer, type ApiAnswer, type ApiAnswerCall } from "./jsonRequests";
export { kRequestLimitMs } from "./requestLimit";
export { useOAuthGate, type DescribeProviderError, type OAuthGate } from "./useOAuthGate";
export { isNativePasskeyPlatform, usePasskeyAvailable, type HostFacts } from "./usePasskeyAvailable";
export { useStoredValue } from "./useStoredValue";
