// The talk session's keys on the window: Space held for push-to-talk, M for mute and Escape to interrupt
// the assistant, only while a session is active and never while the user types into a field.

export type TalkKeyAction = "pushToTalkDown" | "pushToTalkUp" | "toggleMute" | "interrupt";

export interface TalkKey {
  type: string;
  key: string;
  repeat: boolean;
  target: EventTarget | null;
}

function isTyping(target: EventTarget | null): boolean {
  const tag = (target as { tagName?: unknown } | null)?.tagName;
  return tag === "INPUT" || tag === "TEXTAREA";
}

/** Whether the key is the session's, and so loses its default action (Space would scroll the page). */
export function isTalkKey(event: TalkKey, isSessionActive: boolean): boolean {
  return isSessionActive && !isTyping(event.target) && event.key === " ";
}

export function talkKeyAction(event: TalkKey, isSessionActive: boolean): TalkKeyAction | null {
  if (!isSessionActive || isTyping(event.target)) return null;
  if (event.key === " ") {
    if (event.type === "keyup") return "pushToTalkUp";
    return event.repeat ? null : "pushToTalkDown";
  }
  if (event.type !== "keydown") return null;
  if (event.key === "m" || event.key === "M") return "toggleMute";
  return event.key === "Escape" ? "interrupt" : null;
}

/** A modal sheet over the page (the shortcut sheet, the tour, the help panel) takes the keys: a key
 * pressed under it must not start push-to-talk or mute the microphone. */
export function isModalSheetOpen(): boolean {
  return typeof document !== "undefined" && document.querySelector('[aria-modal="true"]') !== null;
}
