// The app's windows on the test's X display, found and driven with xdotool: the main window and the
// desktop's open dialog the shell shows over it.
import { execFileSync } from "node:child_process";
import type { AppSession } from "./webDriver";

export function xdotool(...args: string[]): string {
  return execFileSync("xdotool", args, { encoding: "utf8" }).trim();
}

export function visibleAppWindows(): string[] {
  return xdotool("search", "--onlyvisible", "--class", "quvo").split("\n");
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** How long the chooser gets to take a typed path and close, before the path is typed again. */
const kTakeMs = 4_000;
const kAttempts = 3;

/**
 * Picks `file` in the open dialog that the page has just asked for, by typing its path into the
 * chooser's location field (opened first, so that no key is lost to its opening). On a busy machine
 * a key can still be lost, so the path is typed again, over what the field holds, until the chooser
 * takes it and closes.
 */
export async function pickInOpenDialog(app: AppSession, mainWindow: string, file: string): Promise<string> {
  const dialog = await app.waitFor(async () => visibleAppWindows().find((id) => id !== mainWindow), "the open dialog");
  for (let attempt = 0; attempt < kAttempts; attempt++) {
    xdotool("windowfocus", "--sync", dialog);
    // The chooser's location field and its completion show nothing that xdotool can see, so both get a pause.
    xdotool("key", "ctrl+l");
    await pause(300);
    xdotool("key", "ctrl+a");
    xdotool("type", "--delay", "20", file);
    await pause(300);
    xdotool("key", "Return");
    const end = Date.now() + kTakeMs;
    while (Date.now() < end && visibleAppWindows().includes(dialog)) await pause(100);
    if (!visibleAppWindows().includes(dialog)) break;
  }
  return dialog;
}

/**
 * Asks for the shell's open dialog from page script, as the page does, picks `file` in it and
 * answers what the page was given. Only the main window may be showing when it starts.
 */
export async function pickFile(app: AppSession, file: string): Promise<unknown> {
  const [mainWindow] = visibleAppWindows() as [string];
  await app.execute(
    `window.__picked = "pending";
     window.__QUVO_IPC__.invoke("plugin:dialog|open", { options: { multiple: false, filters: [{ name: "Text",
       extensions: ["txt", "md", "csv", "json", "py", "js", "ts", "html", "css", "xml"] }] } })
       .then((value) => { window.__picked = value; }, (error) => { window.__picked = "failed: " + error; });
     return true;`,
  );
  const dialog = await pickInOpenDialog(app, mainWindow, file);
  return app
    .waitFor(() => app.execute<unknown>("return window.__picked === 'pending' ? null : window.__picked"), "the pick")
    .finally(() => {
      if (visibleAppWindows().includes(dialog)) xdotool("key", "--window", dialog, "Escape");
    });
}
