// Errors in the cloud recognizer's own form ({"error": {code, message, status}}), not the stand-in's.
import { HttpError } from "../http/httpError";

export function googleError(code: number, status: string, message: string, details?: unknown[]): HttpError {
  return new HttpError(code, message, { error: { code, message, status, ...(details ? { details } : {}) } });
}

export function missingKey(): HttpError {
  return googleError(
    403,
    "PERMISSION_DENIED",
    "Method doesn't allow unregistered callers (callers without established identity). " +
      "Please use API Key or other form of API consumer identity to call this API.",
  );
}

export function invalidKey(): HttpError {
  return googleError(400, "INVALID_ARGUMENT", "API key not valid. Please pass a valid API key.", [
    {
      "@type": "type.googleapis.com/google.rpc.ErrorInfo",
      reason: "API_KEY_INVALID",
      domain: "googleapis.com",
      metadata: { service: "speech.googleapis.com" },
    },
  ]);
}

export function invalidArgument(message: string): HttpError {
  return googleError(400, "INVALID_ARGUMENT", message);
}
