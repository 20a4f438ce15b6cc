// What the page tests do in the real app, as a person would: read the page's text, find controls by
// what they say, type into fields and reach a route.
import { shootFailedRoute } from "./screenshots";
import type { AppSession } from "./webDriver";

export { skipFirstRun } from "./appSignIn";
export { reload } from "./reload";
export { call } from "./standinCalls";

// The page's own text (as written, before any upper-casing style).
export const pageText = (app: AppSession) => app.execute<string>("return document.body.textContent");

export function clickByText(app: AppSession, selector: string, text: string): Promise<boolean> {
  return app.execute<boolean>(
    `const [selector, text] = arguments;
     const target = [...document.querySelectorAll(selector)].find((e) => e.textContent.trim() === text || e.getAttribute("aria-label") === text);
     if (!target) return false;
     target.click();
     return true;`,
    selector,
    text,
  );
}

// React listens for the input event and reads the value through the element's own setter.
export function fill(app: AppSession, selector: string, value: string): Promise<boolean> {
  return app.execute<boolean>(
    `const [selector, value] = arguments;
     const field = document.querySelector(selector);
     if (!field) return false;
     const setter = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), "value").set;
     setter.call(field, value);
     field.dispatchEvent(new Event("input", { bubbles: true }));
     return true;`,
    selector,
    value,
  );
}

/**
 * Navigates as the shell's menus do and waits for the page to show `ready`; when it never does,
 * `onFailure` runs first, by default keeping a picture of the route.
 */
export async function visit(app: AppSession, route: string, ready: string, onFailure = () => shootFailedRoute(app, route)): Promise<void> {
  const where = () => app.execute<string>("return location.pathname + location.search");
  const navigate = async () => {
    const answer = await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: route });
    if (!answer.ok) throw new Error(`navigating to ${route} was refused`);
  };
  const from = await where();
  await navigate();
  try {
    // The page starts listening after its first render, unannounced: until it has moved, the shell's
    // event is sent again, as a person would choose the menu item again.
    await app.waitFor(
      async () => {
        if ((await pageText(app)).includes(ready)) return true;
        if (from !== route && (await where()) === from) await navigate();
        return false;
      },
      `${route} to show "${ready}"`,
      20_000,
    );
  } catch (error) {
    await onFailure();
    throw new Error(`${String(error)}; the page shows: ${(await pageText(app)).slice(0, 400)}`);
  }
}

export function meta(app: AppSession, key: string): Promise<string> {
  return app.executeAsync<string>(
    `const [key, done] = arguments;
     window.__QUVO_TEST__.memory.localStore.getMeta(key).then(done, (e) => done("error: " + e));`,
    key,
  );
}
