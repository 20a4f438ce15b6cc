// Usage events and feedback are kept with their sender, signed in or not.
// @vitest-environment node
import { afterEach, beforeEach, expect, it } from "vitest";
import { send, signIn, startTestStandin, type TestStandin } from "../test/harness";

let standin: TestStandin;
beforeEach(async () => {
  standin = await startTestStandin();
});
afterEach(() => standin.close());

it("keeps events with the user of the token, and without one", async () => {
  const session = await signIn(standin);
  const event = { session_id: "s-1", name: "page_view", properties: { page: "chat" } };
  expect((await send(standin, "POST", "/events", event, session.access_token)).status).toBe(202);
  expect((await send(standin, "POST", "/events", { session_id: "s-2", name: "landing" })).status).toBe(202);
  expect(standin.server.services.state.events).toEqual([
    expect.objectContaining({ userId: "user-1", name: "page_view", properties: { page: "chat" } }),
    expect.objectContaining({ userId: null, name: "landing", properties: {} }),
  ]);
});

it("keeps feedback and answers its id", async () => {
  const response = await send(standin, "POST", "/feedback", {
    type: "idea",
    message: "More shapes",
    context: [{ role: "user", content: "hi" }],
    voice_state: "idle",
  });
  expect(response.status).toBe(201);
  expect(standin.server.services.state.feedback).toEqual([
    expect.objectContaining({ type: "idea", message: "More shapes", voiceState: "idle" }),
  ]);
});

it.each([
  ["/events", { session_id: "s" }],
  ["/events", { name: "x", properties: [] }],
  ["/feedback", { type: "bug", message: " " }],
])("refuses %s %j", async (path, body) => {
  expect((await send(standin, "POST", path, body)).status).toBe(400);
});
