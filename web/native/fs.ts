// The fs service ("plugin:fs|…"): reading a file the user picked. The shell answers raw bytes and
// the page decodes them.
import { invoke } from "./ipc";

function bytesOf(answer: unknown): Uint8Array {
  if (answer instanceof ArrayBuffer) return new Uint8Array(answer);
  if (ArrayBuffer.isView(answer)) return new Uint8Array(answer.buffer, answer.byteOffset, answer.byteLength);
  if (Array.isArray(answer)) return Uint8Array.from(answer as number[]);
  throw new Error("the shell answered no bytes");
}

/** The picked file's bytes; with `maxBytes`, only that many from its start, however large the file. */
export async function readTextFile(path: string, maxBytes?: number): Promise<Uint8Array> {
  const options = maxBytes === undefined ? {} : { maxBytes };
  return bytesOf(await invoke("plugin:fs|read_text_file", { path, options }));
}
