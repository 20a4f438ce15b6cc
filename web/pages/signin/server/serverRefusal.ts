// A call the server refused, with the `error` text of its answer when it carried one.

export class ServerRefusal extends Error {
  constructor(
    readonly status: number,
    readonly serverError: string | undefined,
  ) {
    super(serverError ?? `the server answered ${status}`);
    this.name = "ServerRefusal";
  }
}

/** The server's words for a failed call; nothing for a network failure or an answer without them. */
export function serverErrorOf(error: unknown): string | undefined {
  return error instanceof ServerRefusal ? error.serverError : undefined;
}
