// The push worker as the site serves it: showing a notification, and focusing or opening a tab on a click.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";

// The file exactly as the site serves it at "/sw.js".
const source = readFileSync(join(process.cwd(), "web/public/sw.js"), "utf8");

interface WindowClient {
  url: string;
  focus?: () => Promise<WindowClient>;
}

// A service worker scope of its own for each test, with the worker's script run in it.
function workerScope(windows: WindowClient[] = []) {
  const listeners = new Map<string, (event: unknown) => void>();
  const scope = {
    addEventListener: (type: string, listener: (event: unknown) => void) => listeners.set(type, listener),
    registration: { showNotification: vi.fn(async () => undefined) },
    clients: {
      matchAll: vi.fn(async () => windows),
      openWindow: vi.fn(async () => null),
    },
  };
  new Function("self", source)(scope);
  const dispatch = async (type: string, event: object) => {
    let waited: Promise<unknown> = Promise.resolve();
    listeners.get(type)!({ ...event, waitUntil: (promise: Promise<unknown>) => void (waited = promise) });
    await waited;
  };
  return { scope, dispatch };
}

const pushMessage = (payload: unknown) => ({ data: { json: () => (typeof payload === "string" ? JSON.parse(payload) : payload) } });

function notification(url?: string) {
  return { close: vi.fn(), data: url === undefined ? undefined : { url } };
}

describe("the push service worker", () => {
  it("shows the payload's title, body and address", async () => {
    const { scope, dispatch } = workerScope();
    await dispatch("push", pushMessage({ title: "Reminder", body: "Call Ana", url: "/talk?from=push" }));
    expect(scope.registration.showNotification).toHaveBeenCalledWith("Reminder", {
      body: "Call Ana",
      icon: "/quvo-logo.svg",
      badge: "/quvo-logo.svg",
      tag: "quvo-response",
      renotify: true,
      data: { url: "/talk?from=push" },
    });
  });

  it.each([
    ["no payload", { data: null }],
    ["a payload that is not JSON", pushMessage("{not json")],
    ["an empty object", pushMessage({})],
  ])('shows "Quvo" with an empty body opening /talk for %s', async (_case, message) => {
    const { scope, dispatch } = workerScope();
    await dispatch("push", message);
    expect(scope.registration.showNotification).toHaveBeenCalledWith("Quvo", expect.objectContaining({ body: "", data: { url: "/talk" } }));
  });

  it("focuses a tab already on /talk instead of opening another", async () => {
    const talk = { url: "https://quvo.app/talk", focus: vi.fn(async () => talk) };
    const { scope, dispatch } = workerScope([{ url: "https://quvo.app/account", focus: vi.fn() }, talk]);
    const clicked = notification("/talk");
    await dispatch("notificationclick", { notification: clicked });
    expect(clicked.close).toHaveBeenCalled();
    expect(scope.clients.matchAll).toHaveBeenCalledWith({ type: "window", includeUncontrolled: true });
    expect(talk.focus).toHaveBeenCalled();
    expect(scope.clients.openWindow).not.toHaveBeenCalled();
  });

  it.each([
    ["the notification's address", "/documents/7", "/documents/7"],
    ["/talk without an address", undefined, "/talk"],
  ])("opens %s when no tab is on /talk", async (_case, url, opened) => {
    const { scope, dispatch } = workerScope([{ url: "https://quvo.app/account" }]);
    await dispatch("notificationclick", { notification: notification(url) });
    expect(scope.clients.openWindow).toHaveBeenCalledWith(opened);
  });
});
