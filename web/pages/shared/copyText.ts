// Copies a text to the clipboard; answers whether it was taken (a refused clipboard is no error).
import { reportFailure } from "../../logging";

export async function copyText(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch (error) {
    reportFailure("copyText: copyText", error);
    return false;
  }
}
