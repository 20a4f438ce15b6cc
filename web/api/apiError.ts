// The error of a JSON request answered outside 200-299: the status and the whole answer text.

const messageBodyLength = 200;

export class ApiError extends Error {
  override readonly name = "ApiError";

  constructor(
    readonly status: number,
    readonly body: string,
  ) {
    super(`${status}: ${body.slice(0, messageBodyLength)}`);
  }
}
