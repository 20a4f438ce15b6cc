// The talk loop's events with the shell: the toggle and the copied text in, the voice state and the
// short reply out. A listener ignores a payload of the wrong type rather than failing on it.
import { emit, subscribe, type Unlisten } from "./event";

const kToggleEvent = "quvo://toggle";
const kClipboardEvent = "quvo://clipboard";
const kVoiceStateEvent = "quvo://voice-state";
const kResponseEvent = "quvo://response";

/** Alt+Space and the listen items of the tray and the menu; the payload carries nothing. */
export function onToggle(handler: () => void): Unlisten {
  return subscribe<unknown>(kToggleEvent, () => handler());
}

/** The text just copied; payloads that are not texts are ignored. */
export function onClipboard(handler: (text: string) => void): Unlisten {
  return subscribe<unknown>(kClipboardEvent, (payload) => {
    if (typeof payload === "string") handler(payload);
  });
}

export function emitVoiceState(state: string): Promise<void> {
  return emit(kVoiceStateEvent, state);
}

/**
 * The finished turn's short reply, which the shell shows while its window is hidden.
 * @awaited The turn goes on (the document saved, the voice waited for) only once the shell has it.
 */
export function emitResponse(shortReply: string): Promise<void> {
  return emit(kResponseEvent, shortReply);
}
