// The system voice of the desktop app: speak one piece of text, or end what is being spoken.
import { invoke } from "./ipc";

/** Resolves when the voice has finished the text, or was ended by `stopSpeech` or a newer piece. */
export function speakText(text: string): Promise<void> {
  return invoke<null>("speak_text", { text }).then(() => undefined);
}

/** Ends the piece `speakText` started, if any; that call then resolves. */
export function stopSpeech(): Promise<void> {
  return invoke<null>("stop_speech").then(() => undefined);
}
