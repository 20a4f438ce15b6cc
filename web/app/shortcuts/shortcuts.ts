// The keyboard shortcuts of every page: four navigation keys with the command key, and "?" for the
// sheet that lists them. Their descriptions are fixed English texts.

export interface Shortcut {
  key: string;
  needsCommandKey: boolean;
  description: string;
  action: string;
}

export const shortcuts: readonly Shortcut[] = [
  { key: "t", needsCommandKey: true, description: "Go to Talk", action: "navigate:/talk" },
  { key: "e", needsCommandKey: true, description: "Go to Explore", action: "navigate:/explore" },
  { key: "d", needsCommandKey: true, description: "Go to Documents", action: "navigate:/documents" },
  { key: "p", needsCommandKey: true, description: "Go to Profile", action: "navigate:/profile" },
  { key: "?", needsCommandKey: false, description: "Show keyboard shortcuts", action: "toggle:shortcuts" },
];

const kNavigate = "navigate:";

/** "⌘T" on Apple platforms, "Ctrl+T" elsewhere; "?" as it is. */
export function keyLabel(shortcut: Shortcut, isApple: boolean): string {
  const key = shortcut.key === "?" ? "?" : shortcut.key.toUpperCase();
  if (!shortcut.needsCommandKey) return key;
  return isApple ? `⌘${key}` : `Ctrl+${key}`;
}

/** The path a key pressed with the command key or Control goes to, or null. The key must match
 * exactly: an upper-case report (Shift held) matches nothing. */
export function shortcutPath(key: string): string | null {
  const found = shortcuts.find((shortcut) => shortcut.needsCommandKey && shortcut.key === key);
  return found?.action.startsWith(kNavigate) ? found.action.slice(kNavigate.length) : null;
}

/** A field the user types into, where every key is the user's text. */
export function isTypingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.tagName === "INPUT" || target.tagName === "TEXTAREA" || target.isContentEditable;
}
