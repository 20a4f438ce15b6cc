// The memory endpoints: signed-in only, and answering the fields the page reads.
// @vitest-environment node
import { expect, it } from "vitest";
import { send, signedInStandin } from "../test/harness";

const live = signedInStandin({}, "all");

it("extracts from one exchange and reflects over turns", async () => {
  const exchange = { userMessage: "I met Anna.", assistantMessage: "Nice." };
  const extracted = await send(live.standin, "POST", "/memory/extract", exchange, live.session.access_token);
  expect(await extracted.json()).toEqual({
    entities: [{ id: "ent-anna", type: "name", name: "Anna", confidence: 0.7 }],
    relationships: [],
    deletions: [],
  });
  const turns = [{ id: "t1", sessionId: "s", userMessage: "Coffee, coffee again", assistantMessage: "ok", createdAt: 1 }];
  const reflected = await send(live.standin, "POST", "/memory/reflect", { turns }, live.session.access_token);
  expect(await reflected.json()).toEqual({ personaAddendum: expect.stringContaining('"coffee"') as unknown });
});

it.each([
  ["/memory/extract", { userMessage: "x", assistantMessage: "y" }, false, 401],
  ["/memory/extract", { userMessage: "x" }, true, 400],
  ["/memory/reflect", { turns: "x" }, true, 400],
])("refuses %s %j", async (path, body, withToken, status) => {
  expect((await send(live.standin, "POST", path, body, withToken ? live.session.access_token : undefined)).status).toBe(status);
});
