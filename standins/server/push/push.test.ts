// Web push: subscriptions owned by the bearer's user, notifications recorded and never delivered.
// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { send, signIn, startTestStandin, type TestStandin } from "../test/harness";

let standin: TestStandin;
beforeEach(async () => {
  standin = await startTestStandin();
});
afterEach(() => standin.close());

const endpoint = "https://push.example.test/sub/1";
const subscription = { endpoint, expirationTime: null, keys: { p256dh: "BPk", auth: "xyz" } };

describe("push", () => {
  it("subscribes, records a notification and unsubscribes", async () => {
    const session = await signIn(standin);
    // The body's userId is the page's word only; the owner comes from the token.
    const subscribe = await send(standin, "POST", "/push/subscribe", { subscription, userId: "me" }, session.access_token);
    expect(subscribe.status).toBe(201);
    expect(standin.server.services.state.pushSubscriptions).toEqual([
      expect.objectContaining({ endpoint, userId: "user-1", keys: { p256dh: "BPk", auth: "xyz" } }),
    ]);

    const notify = await send(standin, "POST", "/push/notify", { body: "Here is your answer", endpoint });
    expect(notify.status).toBe(202);
    expect(await notify.json()).toMatchObject({ delivered: false });
    expect(standin.server.services.state.pushNotifications).toEqual([
      expect.objectContaining({ endpoint, body: "Here is your answer" }),
    ]);

    expect(await (await send(standin, "POST", "/push/unsubscribe", { endpoint })).json()).toEqual({ ok: true, removed: true });
    expect((await send(standin, "POST", "/push/notify", { body: "x", endpoint })).status).toBe(404);
  });

  it("takes a signed-out subscription as nobody's", async () => {
    await send(standin, "POST", "/push/subscribe", { subscription, userId: null });
    expect(standin.server.services.state.pushSubscriptions[0]?.userId).toBeNull();
  });

  it.each([
    ["a plain http endpoint", { subscription: { endpoint: "http://push.example.test/1" } }],
    ["no subscription", { endpoint }],
    ["keys that are not texts", { subscription: { endpoint, keys: { auth: 1 } } }],
  ])("refuses %s", async (_, body) => {
    expect((await send(standin, "POST", "/push/subscribe", body)).status).toBe(400);
  });
});
