// Driving a page of the real app as a person would: its text, controls found by what they say, and
// fields filled the way React hears them; plus JSON calls to the stand-in that set the scene.
import type { AppSession } from "./webDriver";

export async function call(url: string, method: string, body?: unknown, token?: string): Promise<Record<string, unknown>> {
  const headers: Record<string, string> = { "Content-Type": "application/json" };
  if (token) headers.Authorization = `Bearer ${token}`;
  const response = await fetch(url, { method, headers, body: body === undefined ? undefined : JSON.stringify(body) });
  if (!response.ok) throw new Error(`${method} ${url}: ${response.status} ${await response.text()}`);
  return (await response.json()) as Record<string, unknown>;
}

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
 * Hands the app a session, as the sign-in page would leave it, with the store's key derived from it,
 * once the store's test hook is there.
 */
export async function signInApp(app: AppSession, tokens: Record<string, unknown>): Promise<true | { error: string }> {
  await app.waitFor(() => app.execute<boolean>("return Boolean(window.__QUVO_TEST__?.memory)"), "the store's test hook");
  return app.executeAsync<true | { error: string }>(
    `const [access, refresh, done] = arguments;
     localStorage.setItem("quvo_token", access);
     localStorage.setItem("quvo_refresh_token", refresh);
     window.dispatchEvent(new Event("storage"));
     window.__QUVO_TEST__.memory.deriveCipherKey(access).then(() => done(true), (e) => done({ error: String(e) }));`,
    String(tokens.access_token),
    String(tokens.refresh_token),
  );
}
