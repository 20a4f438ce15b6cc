// Two accounts on one device, on both back ends: each sees only its own metadata, entities and
// relationships, finds them again on coming back, and ranks its own entities; the device's data-access
// switches stay shared, and a signed-out device sees neither account's records.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { clearTokens, storeTokens } from "../api";
import { jwt } from "../test/fakeServer";
import { backEnds, type BackEnd } from "../test/memoryBackEnds";
import { accountScopedStore } from "./accountScopedStore";
import type { LocalStore } from "./localStoreShape";

const signInAs = (userId: string) => storeTokens(jwt({ sub: userId, exp: 4_102_444_800 }), `${userId}-refresh`);

async function writeOwnRecords(store: LocalStore, name: string): Promise<void> {
  await store.setMeta("learn_decks", JSON.stringify([{ id: `deck-${name}`, title: `${name}'s deck`, cards: [] }]));
  await store.setMeta("learn_published_ids", JSON.stringify([`deck-${name}`]));
  await store.upsertEntity({ id: "person:friend", type: "person", name: `${name}'s friend`, confidence: 0.9 });
  await store.upsertEntity({ id: `place:${name}`, type: "place", name: `${name}'s town`, confidence: 0.5 });
  await store.addRelationship("person:friend", `place:${name}`, "lives_in", 2);
}

async function seen(store: LocalStore) {
  return {
    decks: await store.getMeta("learn_decks"),
    published: await store.getMeta("learn_published_ids"),
    entities: (await store.allEntities()).map((entity) => `${entity.id} ${entity.name}`).sort(),
    relationships: (await store.allRelationships()).map((relationship) => relationship.key),
    top: (await store.topEntities(1)).map((entity) => entity.name),
  };
}

describe.each(backEnds)("the local store kept apart by account on %s", (_name, makeBackEnd) => {
  let backEnd: BackEnd;
  let store: LocalStore;
  beforeEach(() => {
    localStorage.clear();
    backEnd = makeBackEnd();
    store = accountScopedStore(backEnd.store);
  });
  afterEach(async () => {
    clearTokens();
    await backEnd.close();
  });

  it("shows a second account none of the first's records, and the first its own again", async () => {
    signInAs("user-1");
    await writeOwnRecords(store, "Ada");
    const ada = await seen(store);
    expect(ada).toEqual({
      decks: expect.stringContaining("deck-Ada"),
      published: '["deck-Ada"]',
      entities: ["person:friend Ada's friend", "place:Ada Ada's town"],
      relationships: ["person:friend||place:Ada||lives_in"],
      top: ["Ada's friend"],
    });

    clearTokens();
    signInAs("user-2");
    expect(await seen(store)).toEqual({ decks: "", published: "", entities: [], relationships: [], top: [] });
    await writeOwnRecords(store, "Bob");
    expect((await seen(store)).entities).toEqual(["person:friend Bob's friend", "place:Bob Bob's town"]);

    clearTokens();
    signInAs("user-1");
    expect(await seen(store)).toEqual(ada);
  });

  it("deletes only the signed-in account's entity under an id both accounts use", async () => {
    signInAs("user-1");
    await writeOwnRecords(store, "Ada");
    signInAs("user-2");
    await writeOwnRecords(store, "Bob");
    await store.deleteEntity("person:friend");
    expect((await seen(store)).entities).toEqual(["place:Bob Bob's town"]);
    signInAs("user-1");
    expect((await seen(store)).entities).toEqual(["person:friend Ada's friend", "place:Ada Ada's town"]);
  });

  it("ranks an account's own entities even when another account's outweigh them", async () => {
    signInAs("user-1");
    for (let index = 0; index < 12; index += 1) {
      await store.upsertEntity({ id: `topic:${index}`, type: "topic", name: `heavy ${index}`, confidence: 1 });
      await store.addRelationship(`topic:${index}`, "person:ada", "about", 50);
    }
    signInAs("user-2");
    await store.upsertEntity({ id: "topic:light", type: "topic", name: "light", confidence: 1 });
    await store.addRelationship("topic:light", "person:bob", "about", 1);
    expect((await store.topEntities()).map((entity) => entity.name)).toEqual(["light"]);
  });

  it("keeps the device's data-access switches shared, and signed out shows no account's records", async () => {
    signInAs("user-1");
    await writeOwnRecords(store, "Ada");
    await store.setDataAccess("email", false);
    clearTokens();
    expect(await seen(store)).toEqual({ decks: "", published: "", entities: [], relationships: [], top: [] });
    signInAs("user-2");
    expect((await store.getDataAccess()).email).toBe(false);
  });
});
