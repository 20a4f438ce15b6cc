// The real pointer over the app's window (xdotool), for what the page only draws under it: hover states
// and the toolbar's tooltips. The web view fills the undecorated window, so page and window share
// their coordinates.
import { xdotool } from "./desktopWindows";
import type { AppSession } from "./webDriver";

/** Moves the pointer onto the middle of the element `selector` finds. */
export async function pointAt(app: AppSession, window: string, selector: string): Promise<void> {
  const at = await app.execute<{ x: number; y: number } | null>(
    `const box = document.querySelector(arguments[0])?.getBoundingClientRect();
     return box ? { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) } : null;`,
    selector,
  );
  if (at === null) throw new Error(`nothing to point at: ${selector}`);
  xdotool("mousemove", "--window", window, String(at.x), String(at.y));
}

/** Clicks with the real pointer where it is, as a person's click under a hovering pointer. */
export function clickHere(): void {
  xdotool("click", "1");
}

/** The text of the toolbar tooltip drawn beside the button `selector` finds; "" while none shows. */
export function shownTip(app: AppSession, selector: string): Promise<string> {
  return app.execute<string>(
    `const tip = document.querySelector(arguments[0])?.parentElement?.querySelector("[data-testid=tool-tip]");
     return tip && Number(getComputedStyle(tip).opacity) > 0.9 ? tip.textContent : "";`,
    selector,
  );
}
