// Turns the reply's bytes into its event payloads: UTF-8 across block boundaries, lines kept whole
// across blocks, and only lines that begin "data: " (with the space) carry an event.

const kDataPrefix = "data: ";

export class ReplyLines {
  private readonly decoder = new TextDecoder("utf-8");
  private partial = "";

  /** The payloads of the lines this block completes. */
  push(block: Uint8Array): string[] {
    return this.split(this.partial + this.decoder.decode(block, { stream: true }));
  }

  /** The payload of a last line that the body ended without a line break, if it carries one. */
  end(): string[] {
    const last = this.partial + this.decoder.decode();
    this.partial = "";
    return last === "" ? [] : payloadsOf([last]);
  }

  private split(text: string): string[] {
    const lines = text.split("\n");
    this.partial = lines.pop() ?? "";
    return payloadsOf(lines);
  }
}

function payloadsOf(lines: string[]): string[] {
  return lines.filter((line) => line.startsWith(kDataPrefix)).map((line) => line.slice(kDataPrefix.length));
}
