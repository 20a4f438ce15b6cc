// A failure a handler throws to answer with a status and a JSON error, instead of a 500.

export class HttpError extends Error {
  constructor(
    readonly status: number,
    message: string,
    // Services that define their own error documents (the cloud recognizer) answer with this body.
    readonly body?: unknown,
  ) {
    super(message);
  }
}

export function badRequest(message: string): HttpError {
  return new HttpError(400, message);
}

export function unauthorized(message: string): HttpError {
  return new HttpError(401, message);
}

export function notFound(message: string): HttpError {
  return new HttpError(404, message);
}
