// Reloading the app's page from a suite, and knowing the new page is there before running script in it.
import type { AppSession } from "./webDriver";

/**
 * Whether the page in the window is a new one that has loaded: the old page's mark is gone, and the
 * new page's first script has left its own mark (every build of the page does).
 */
const kNewPageLoaded = `return !window.__beforeReload && document.readyState === "complete" &&
  performance.getEntriesByName("quvo:first-script").length > 0`;

/**
 * Reloads the page and waits until the new one has loaded and, when given, `ready` (a script
 * expression) holds there. The reload comes after the script that asks for it has answered, so the
 * driver never waits on a script whose page is going.
 */
export async function reload(app: AppSession, ready = "true", timeoutMs?: number): Promise<void> {
  await app.execute("window.__beforeReload = true; setTimeout(() => location.reload(), 0); return true;");
  await app.waitFor(
    () => app.execute<boolean>(`${kNewPageLoaded} && Boolean(${ready})`),
    "the reloaded page",
    timeoutMs,
  );
}
