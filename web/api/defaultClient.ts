// The page's one server client, on the browser's fetch and the configured bases.
import { createApiClient } from "./apiClient";

export const { rawFetch, apiFetch, fetchWithToken, ensureFreshToken, apiAnswer, apiGet, apiPost, apiPatch, apiDelete } =
  createApiClient();
