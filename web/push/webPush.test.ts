// Web push: the server key, subscribing and unsubscribing, registering at start, replies while hidden.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { storeTokens } from "../api";
import { type FakeServer, installFakeServer, reply } from "../test/fakeServer";
import { base64UrlToBytes } from "../encoding";
import { applicationServerKey } from "./applicationServerKey";
import { notifyReplyWhileHidden, pushSupported, registerPushAtStart, subscribePush, unsubscribePush } from "./webPush";

const endpoint = "https://push.example.test/sub/1";

// The browser's push machinery as the tests set it up: permission, one registration, its subscription.
function fakePush({ permission = "default" as NotificationPermission, asked = "granted" as NotificationPermission, subscribed = false } = {}) {
  const subscription = {
    endpoint,
    toJSON: () => ({ endpoint, expirationTime: null, keys: { p256dh: "BPk", auth: "xyz" } }),
    unsubscribe: vi.fn(async () => true),
  };
  let current = subscribed ? subscription : null;
  const pushManager = {
    subscribe: vi.fn(async () => (current = subscription)),
    getSubscription: vi.fn(async () => current),
  };
  const serviceWorker = { ready: Promise.resolve({ pushManager }), register: vi.fn(async () => ({ pushManager })) };
  const Notification = { permission, requestPermission: vi.fn(async () => asked) };
  vi.stubGlobal("Notification", Notification);
  vi.stubGlobal("PushManager", function PushManager() {});
  Object.defineProperty(navigator, "serviceWorker", { configurable: true, value: serviceWorker });
  return { subscription, pushManager, serviceWorker, Notification };
}

let server: FakeServer;
beforeEach(() => {
  localStorage.clear();
  server = installFakeServer(() => reply({ ok: true }, 201));
});
afterEach(() => {
  vi.unstubAllGlobals();
  Reflect.deleteProperty(navigator, "serviceWorker");
  Object.defineProperty(document, "visibilityState", { configurable: true, value: "visible" });
});

describe("the application server key", () => {
  it("is an uncompressed P-256 point in 87 characters of unpadded base64url", () => {
    expect(applicationServerKey).toMatch(/^[A-Za-z0-9_-]{87}$/);
    const bytes = base64UrlToBytes(applicationServerKey);
    expect(bytes).toHaveLength(65);
    expect(bytes[0]).toBe(4);
  });

  it.each([
    ["-_-_", [0xfb, 0xff, 0xbf]],
    ["AQ", [1]],
    ["AQI", [1, 2]],
  ])("decodes %s with the padding restored", (text, bytes) => {
    expect([...base64UrlToBytes(text)]).toEqual(bytes);
  });
});

describe("subscribing", () => {
  it("asks for permission, subscribes with the key, and answers whether the server took it", async () => {
    const push = fakePush();
    storeTokens("token-1", "refresh-1");
    expect(pushSupported()).toBe(true);
    expect(await subscribePush()).toBe(true);
    expect(push.pushManager.subscribe).toHaveBeenCalledWith({ userVisibleOnly: true, applicationServerKey: base64UrlToBytes(applicationServerKey) });
    const [request] = server.received;
    expect(request).toMatchObject({ method: "POST", path: "/push/subscribe", body: { subscription: push.subscription.toJSON() } });
    expect(request!.headers.get("authorization")).toBe("Bearer token-1");
    expect(request!.headers.get("content-type")).toBe("application/json");

    server.answer(() => reply({ error: "no" }, 400));
    expect(await subscribePush()).toBe(false);
  });

  it("answers false without subscribing when permission is refused", async () => {
    const push = fakePush({ asked: "denied" });
    expect(await subscribePush()).toBe(false);
    expect(push.pushManager.subscribe).not.toHaveBeenCalled();
    expect(server.received).toEqual([]);
  });

  it("answers false when the push service refuses", async () => {
    const push = fakePush();
    push.pushManager.subscribe.mockRejectedValueOnce(new DOMException("no push service", "AbortError"));
    expect(await subscribePush()).toBe(false);
  });

  it("answers false quietly in a web view without push support", async () => {
    expect(pushSupported()).toBe(false);
    await expect(subscribePush()).resolves.toBe(false);
    expect(server.received).toEqual([]);
  });
});

describe("unsubscribing", () => {
  it("drops the subscription, reports its endpoint and answers true whatever the server says", async () => {
    const push = fakePush({ subscribed: true });
    server.answer(() => reply({}, 500));
    expect(await unsubscribePush()).toBe(true);
    expect(push.subscription.unsubscribe).toHaveBeenCalled();
    expect(server.received[0]).toMatchObject({ method: "POST", path: "/push/unsubscribe", body: { endpoint } });
  });

  it.each([
    ["there is no subscription", () => fakePush()],
    ["the web view has no push", () => undefined],
  ])("answers true when %s", async (_case, arrange) => {
    arrange();
    expect(await unsubscribePush()).toBe(true);
    expect(server.received).toEqual([]);
  });

  it("answers false when the subscription cannot be dropped", async () => {
    const push = fakePush({ subscribed: true });
    push.subscription.unsubscribe.mockRejectedValueOnce(new Error("busy"));
    expect(await unsubscribePush()).toBe(false);
  });
});

describe("push at the talk screen's start", () => {
  it.each([
    [true, "me"],
    [false, null],
  ])("registers the worker and, already granted, subscribes again (signed in %s)", async (isSignedIn, userId) => {
    const push = fakePush({ permission: "granted" });
    await registerPushAtStart(isSignedIn);
    expect(push.serviceWorker.register).toHaveBeenCalledWith("/sw.js");
    expect(push.Notification.requestPermission).not.toHaveBeenCalled();
    expect(server.received[0]).toMatchObject({ path: "/push/subscribe", body: { subscription: push.subscription.toJSON(), userId } });
  });

  it("registers the worker but never asks for permission", async () => {
    const push = fakePush({ permission: "default" });
    await registerPushAtStart(true);
    expect(push.serviceWorker.register).toHaveBeenCalled();
    expect(push.Notification.requestPermission).not.toHaveBeenCalled();
    expect(push.pushManager.subscribe).not.toHaveBeenCalled();
  });
});

describe("a reply while the page is hidden", () => {
  it.each([
    ["hidden", true, 1],
    ["visible", true, 0],
    ["hidden", false, 0],
  ])("page %s, subscribed %s: %d notification requests", async (visibility, subscribed, expected) => {
    fakePush({ subscribed });
    Object.defineProperty(document, "visibilityState", { configurable: true, value: visibility });
    await notifyReplyWhileHidden("Your meeting moved to 3 pm.");
    expect(server.received).toHaveLength(expected);
    if (expected) expect(server.received[0]).toMatchObject({ path: "/push/notify", body: { body: "Your meeting moved to 3 pm.", endpoint } });
  });
});
