// Pictures of the app's window for a person to look at, kept in the folder QUVO_E2E_SHOTS names; without
// it nothing is taken.
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import type { AppSession } from "./webDriver";

const kFolder = process.env.QUVO_E2E_SHOTS;
const kSettleLimitMs = 3000;

/** What to bring into view first: a heading by its text, or the element a selector finds. */
export type ScrollTarget = { heading: string } | { selector: string };

/**
 * The window as it is once two pictures in a row agree: the driver's picture trails the page by a few
 * frames and transitions move. Something that never stops (the orb) gives the last picture at the limit.
 */
async function settledPicture(app: AppSession): Promise<Buffer> {
  let picture = await app.screenshot();
  const end = Date.now() + kSettleLimitMs;
  while (Date.now() < end) {
    const next = await app.screenshot();
    if (next.equals(picture)) return next;
    picture = next;
  }
  return picture;
}

/** Keeps a settled picture of the window as `name`.png, with `scrollTo` brought into view first. */
export async function shoot(app: AppSession, name: string, scrollTo?: ScrollTarget): Promise<void> {
  if (!kFolder) return;
  if (scrollTo) {
    await app.execute(
      `const [heading, selector] = arguments;
       const target = heading
         ? [...document.querySelectorAll("h2, h3")].find((h) => h.textContent.trim() === heading)
         : document.querySelector(selector);
       target?.scrollIntoView({ block: "start" });
       return true;`,
      "heading" in scrollTo ? scrollTo.heading : "",
      "selector" in scrollTo ? scrollTo.selector : "",
    );
  }
  const picture = await settledPicture(app);
  mkdirSync(kFolder, { recursive: true });
  writeFileSync(path.join(kFolder, `${name}.png`), picture);
}

/**
 * A suite's `shoot`: the session is read when the picture is taken (suites start theirs in beforeAll),
 * and a heading given after the name is brought into view first.
 */
export function shooterFor(session: () => AppSession): (name: string, heading?: string) => Promise<void> {
  return (name, heading) => shoot(session(), name, heading === undefined ? undefined : { heading });
}

/** The picture kept when a route never shows what a test waits for: "failed-learn-decks" for /learn/decks. */
export function shootFailedRoute(app: AppSession, route: string): Promise<void> {
  return shoot(app, `failed${route.replace(/\//g, "-")}`);
}

/** Keeps a file beside the pictures: a dialog's markup, or a picture the app itself made. */
export function keepBesideShots(name: string, content: string | Buffer): void {
  if (!kFolder) return;
  mkdirSync(kFolder, { recursive: true });
  writeFileSync(path.join(kFolder, name), content);
}
