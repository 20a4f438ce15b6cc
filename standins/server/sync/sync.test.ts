// Sync: context entries travel between devices, conversation turns page by time cursor.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { send, signIn, signedInStandin } from "../test/harness";

const live = signedInStandin();

const pull = (device: string, token = live.session.access_token) =>
  fetch(`${live.standin.base}/sync/context`, { headers: { Authorization: `Bearer ${token}`, "x-device-fingerprint": device } });

type Entries = { entries: { key: string; value: string; updated_at: string }[] };

describe("memory context", () => {
  it("gives a device the other devices' entries, newest value per device and key", async () => {
    const push = (device: string, key: string, value: string) =>
      send(live.standin, "POST", "/sync/context", { device_id: device, entries: [{ key, value }] }, live.session.access_token);
    await push("fp-a", "profile", '{"city":"Oslo"}');
    live.standin.clock.advance(1000);
    await push("fp-a", "profile", '{"city":"Bergen"}');
    await push("fp-b", "persona_addendum", "likes tea");

    const fromB = (await (await pull("fp-b")).json()) as Entries;
    expect(fromB.entries).toEqual([{ key: "profile", value: '{"city":"Bergen"}', updated_at: "2026-01-05T09:00:01.000Z" }]);
    const fromA = (await (await pull("fp-a")).json()) as Entries;
    expect(fromA.entries.map((e) => e.key)).toEqual(["persona_addendum"]);
  });

  it("keeps each user's entries to that user", async () => {
    await send(live.standin, "POST", "/sync/context", { device_id: "fp-a", entries: [{ key: "profile", value: "{}" }] }, live.session.access_token);
    const other = await signIn(live.standin, "+15550002323");
    expect(((await (await pull("fp-z", other.access_token)).json()) as Entries).entries).toEqual([]);
  });

  it.each([
    ["entries that are not a list", { device_id: "fp-a", entries: "x" }],
    ["an entry without a key", { device_id: "fp-a", entries: [{ value: "x" }] }],
    ["no device id", { entries: [] }],
  ])("refuses %s", async (_, body) => {
    expect((await send(live.standin, "POST", "/sync/context", body, live.session.access_token)).status).toBe(400);
  });
});

describe("conversations", () => {
  const turn = (n: number, device = "fp-a") => ({
    device_id: device,
    turn_at: new Date(Date.UTC(2026, 0, 1) + n * 1000).toISOString(),
    user_message: `question ${n}`,
    assistant_message: `answer ${n}`,
  });
  const pushTurns = (turns: unknown[]) => send(live.standin, "POST", "/sync/conversations", { turns }, live.session.access_token);
  const pullPage = async (query: string) =>
    ((await (await send(live.standin, "GET", `/sync/conversations${query}`, undefined, live.session.access_token)).json()) as {
      turns: { turn_at: string; user_message: string }[];
    }).turns;

  it("pages 201 turns as 200 and 1 after the cursor", async () => {
    const turns = Array.from({ length: 201 }, (_, n) => turn(200 - n));
    for (let i = 0; i < turns.length; i += 50) expect((await pushTurns(turns.slice(i, i + 50))).status).toBe(200);

    const first = await pullPage("?limit=200");
    expect(first).toHaveLength(200);
    expect(first[0]!.user_message).toBe("question 0");
    const cursor = first.at(-1)!.turn_at;
    const second = await pullPage(`?since=${encodeURIComponent(cursor)}&limit=200`);
    expect(second.map((t) => t.user_message)).toEqual(["question 200"]);
  });

  it("does not store a turn twice when a device pushes it again", async () => {
    await pushTurns([turn(1), turn(2)]);
    const again = (await (await pushTurns([turn(2), turn(3), turn(2, "fp-b")])).json()) as { stored: number };
    expect(again.stored).toBe(2);
    expect(await pullPage("")).toHaveLength(4);
  });

  it.each([
    ["51 turns", Array.from({ length: 51 }, (_, n) => turn(n))],
    ["a turn without a time", [{ ...turn(1), turn_at: "yesterday" }]],
    ["a turn without texts", [{ device_id: "fp-a", turn_at: "2026-01-01T00:00:00Z" }]],
  ])("refuses a push of %s", async (_, turns) => {
    expect((await pushTurns(turns)).status).toBe(400);
  });

  it.each(["?limit=0", "?limit=201", "?limit=ten", "?since=not-a-date"])("refuses a pull with %s", async (query) => {
    expect((await send(live.standin, "GET", `/sync/conversations${query}`, undefined, live.session.access_token)).status).toBe(400);
  });
});
