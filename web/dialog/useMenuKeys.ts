// The keys of a menu: the arrows step through its items and wrap, Home and End jump to the first and
// the last. Escape stays with whatever closes the menu (the dialog, or the header's own hook).
import { useEffect, type RefObject } from "react";

const kItems = "a[href], button:not(:disabled)";
const kMoves = new Set(["ArrowDown", "ArrowUp", "Home", "End"]);

/** The item a menu key moves the focus to, or null for a key that is not one of them. From outside
 * the items, the arrows start at the first (down) or the last (up). */
export function menuItemFor(items: readonly HTMLElement[], active: Element | null, key: string): HTMLElement | null {
  if (items.length === 0 || !kMoves.has(key)) return null;
  const at = items.findIndex((item) => item === active);
  if (key === "Home") return items[0]!;
  if (key === "End") return items[items.length - 1]!;
  if (at < 0) return key === "ArrowDown" ? items[0]! : items[items.length - 1]!;
  const step = key === "ArrowDown" ? 1 : -1;
  return items[(at + step + items.length) % items.length]!;
}

/** While `isOpen`, the menu keys pressed anywhere in the page move the focus through the links and
 * buttons inside `menu`, except in a text field, whose arrows and Home/End are its own. */
export function useMenuKeys(isOpen: boolean, menu: RefObject<HTMLElement | null>): void {
  useEffect(() => {
    if (!isOpen) return;
    const onKeyDown = (event: KeyboardEvent) => {
      const container = menu.current;
      const target = event.target;
      if (container === null || (target instanceof HTMLElement && target.matches("input, textarea, [contenteditable]"))) return;
      const next = menuItemFor([...container.querySelectorAll<HTMLElement>(kItems)], document.activeElement, event.key);
      if (next === null) return;
      event.preventDefault();
      next.focus();
    };
    document.addEventListener("keydown", onKeyDown);
    return () => document.removeEventListener("keydown", onKeyDown);
  }, [isOpen, menu]);
}
