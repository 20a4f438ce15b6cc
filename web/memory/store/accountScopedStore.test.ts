// Two accounts on one device, on both back ends: each sees only its own metadata, entities and
// relationships, finds them again on coming back, and ranks its own entities; the device's data-access
// switches stay shared, and a signed-out device sees neither account's records. With the at-rest key
// set, none of an account's texts is stored readable, and records kept in plain by an earlier version
// are still read and added to, and sealed once the account's key is there.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { clearTokens } from "../../api";
import { signInAs, signInWithKey, signOut } from "../../test/accountSessions";
import { backEnds, type BackEnd, type NativeBackEnd } from "../../test/memoryBackEnds";
import { accountScopedStore, type AccountScopedStore } from "./accountScopedStore";
import type { LocalStore } from "./localStoreShape";
import { quvoDatabase } from "./schema";

// A stored id or key as the account scope writes it for the account.
const owned = (userId: string, id: string) => `${userId}\u001f${id}`;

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

describe.each(backEnds)("the local store kept apart by account on %s", (name, makeBackEnd) => {
  let backEnd: BackEnd;
  let store: AccountScopedStore;
  beforeEach(() => {
    localStorage.clear();
    backEnd = makeBackEnd();
    store = accountScopedStore(backEnd.store);
  });
  afterEach(async () => {
    signOut();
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

  it("refuses a signed-out write under an id that would land in an account's records", async () => {
    await expect(store.setMeta(owned("user-1", "profile"), '{"name":"planted"}')).rejects.toThrow();
    await expect(
      store.upsertEntity({ id: owned("user-1", "person:x"), type: "person", name: "planted", confidence: 1 }),
    ).rejects.toThrow();
    signInAs("user-1");
    expect(await seen(store)).toEqual({ decks: "", published: "", entities: [], relationships: [], top: [] });
    expect(await store.getMeta("profile")).toBe("");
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

  const storedTables = async () =>
    JSON.stringify([
      await backEnd.stored("metadata"),
      await backEnd.stored("entities"),
      await backEnd.stored("relationships"),
    ]);

  it("stores none of an account's names, ids, types or values readable, and gives them back after a sign-out", async () => {
    await signInWithKey("user-1");
    await store.setMeta("profile", JSON.stringify({ home: "lives at 1 Secret Road" }));
    await store.setMeta("persona_addendum", "Ada cares for her mother");
    await store.upsertEntity({ id: "ent-bob-her-doctor", type: "doctor", name: "Bob (her doctor)", confidence: 0.9 });
    await store.upsertEntity({ id: "ent-clinic", type: "workplace", name: "Clinic", confidence: 0.7 });
    await store.addRelationship("ent-bob-her-doctor", "ent-clinic", "works_at", 1);
    await store.addRelationship("ent-bob-her-doctor", "ent-ada", "treats", 2);
    await store.setDataAccess("email", false);
    const own = await seenAll(store);

    signOut();
    const onDisk = await storedTables();
    for (const personal of [
      "Secret Road",
      "mother",
      "bob-her",
      "Bob (her",
      "doctor",
      "clinic",
      "Clinic",
      "workplace",
      "works_at",
      "treats",
      "ent-ada",
    ]) {
      expect(onDisk).not.toContain(personal);
    }
    expect(await seenAll(store)).toEqual({ profile: "", persona: "", entities: [], relationships: [], top: [] });
    expect((await store.getDataAccess()).email).toBe(false);

    await signInWithKey("user-1");
    expect(await seenAll(store)).toEqual(own);
    expect(own).toEqual({
      profile: '{"home":"lives at 1 Secret Road"}',
      persona: "Ada cares for her mother",
      entities: ["ent-bob-her-doctor doctor Bob (her doctor)", "ent-clinic workplace Clinic"],
      relationships: ["ent-bob-her-doctor||ent-ada||treats 2", "ent-bob-her-doctor||ent-clinic||works_at 1"],
      top: ["Bob (her doctor)", "Clinic"],
    });
  });

  it("updates and deletes a sealed record by its id, and adds up a sealed relationship in one row", async () => {
    await signInWithKey("user-1");
    await Promise.all([
      store.upsertEntity({ id: "ent-clinic", type: "place", name: "Clinic", confidence: 0.5 }),
      store.upsertEntity({ id: "ent-clinic", type: "workplace", name: "The Clinic", confidence: 0.8 }),
      store.addRelationship("ent-bob", "ent-clinic", "works_at", 1),
      store.addRelationship("ent-bob", "ent-clinic", "works_at", 2),
    ]);
    await store.upsertEntity({ id: "ent-bob", type: "person", name: "Bob", confidence: 1 });
    expect(await seenAll(store)).toMatchObject({
      entities: ["ent-bob person Bob", "ent-clinic workplace The Clinic"],
      relationships: ["ent-bob||ent-clinic||works_at 3"],
    });
    expect(await backEnd.stored("entities")).toHaveLength(2);
    expect(await backEnd.stored("relationships")).toHaveLength(1);
    await store.deleteEntity("ent-clinic");
    expect((await seenAll(store)).entities).toEqual(["ent-bob person Bob"]);
  });

  it("lists only the account's own metadata, opened, and deletes only its own relationship", async () => {
    await signInWithKey("user-1");
    await store.setMeta("profile", '{"home":"Lisbon"}');
    await store.addRelationship("ent-a", "ent-b", "knows", 1);
    await signInWithKey("user-2");
    await store.setMeta("profile", '{"home":"Oslo"}');
    await store.addRelationship("ent-a", "ent-b", "knows", 1);
    await store.deleteRelationship("ent-a||ent-b||knows");
    expect(await store.allMeta()).toEqual([{ key: "profile", value: '{"home":"Oslo"}' }]);
    expect(await store.allRelationships()).toEqual([]);
    await signInWithKey("user-1");
    expect(await store.allMeta()).toEqual([{ key: "profile", value: '{"home":"Lisbon"}' }]);
    expect((await seenAll(store)).relationships).toEqual(["ent-a||ent-b||knows 1"]);
  });

  it("reads an account's records kept in plain by an earlier version, and adds to them", async () => {
    await signInWithKey("user-1");
    await backEnd.store.setMeta(owned("user-1", "profile"), '{"home":"Lisbon"}');
    await backEnd.store.upsertEntity({ id: owned("user-1", "ent-marta"), type: "person", name: "Marta", confidence: 0.9 });
    await backEnd.store.addRelationship(owned("user-1", "ent-marta"), owned("user-1", "ent-porto"), "lives_in", 2);

    await store.addRelationship("ent-marta", "ent-porto", "lives_in", 1);
    await store.upsertEntity({ id: "ent-marta", type: "person", name: "Marta Silva", confidence: 0.9 });
    expect(await seenAll(store)).toEqual({
      profile: '{"home":"Lisbon"}',
      persona: "",
      entities: ["ent-marta person Marta Silva"],
      relationships: ["ent-marta||ent-porto||lives_in 3"],
      top: ["Marta Silva"],
    });
    expect(await backEnd.stored("relationships")).toHaveLength(1);
  });

  // As the earlier version kept them: under the owner's id, every text in plain.
  async function keptByEarlierVersion(userId: string, [name = "", place = "", relation = ""]: readonly string[]) {
    await backEnd.store.setMeta(owned(userId, "profile"), JSON.stringify({ home: `${name} Street` }));
    await backEnd.store.upsertEntity({ id: owned(userId, `ent-${name}`), type: "person", name, confidence: 0.9 });
    await backEnd.store.addRelationship(owned(userId, `ent-${name}`), owned(userId, `ent-${place}`), relation, 2);
  }

  it("seals an account's plain records once its key is there, keeping dates and weights, and no other account's", async () => {
    const marta = ["Marta", "harbour", "lives_near"];
    const oskar = ["Oskar", "fjord", "works_by"];
    await keptByEarlierVersion("user-1", marta);
    await keptByEarlierVersion("user-2", oskar);
    await backEnd.store.setDataAccess("email", false);
    const created = backEnd.clock.now();
    backEnd.clock.advance(60_000);
    signInAs("user-1");
    await store.sealAsNow();
    expect(await storedTables()).toContain("Marta");

    await signInWithKey("user-1");
    await store.sealAsNow();
    const onDisk = await storedTables();
    for (const word of marta) expect(onDisk).not.toContain(word);
    if (name === "SQLite") {
      // Nor is the plain form left in the file's freed space.
      const image = (backEnd as NativeBackEnd).transport.database(quvoDatabase).serialize().toString("latin1");
      for (const word of marta) expect(image).not.toContain(word);
    }
    // Another account's are sealed only under its own key, when it comes back.
    for (const word of oskar) expect(onDisk).toContain(word);
    expect((await store.getDataAccess()).email).toBe(false);
    expect(await store.allEntities()).toEqual([
      { id: "ent-Marta", type: "person", name: "Marta", confidence: 0.9, createdAt: created },
    ]);
    expect(await seenAll(store)).toMatchObject({
      profile: '{"home":"Marta Street"}',
      relationships: ["ent-Marta||ent-harbour||lives_near 2"],
    });
    await store.addRelationship("ent-Marta", "ent-harbour", "lives_near", 1);
    expect((await seenAll(store)).relationships).toEqual(["ent-Marta||ent-harbour||lives_near 3"]);
    expect(await backEnd.stored("relationships")).toHaveLength(2);
  });
});

async function seenAll(store: LocalStore) {
  return {
    profile: await store.getMeta("profile"),
    persona: await store.getMeta("persona_addendum"),
    entities: (await store.allEntities()).map((entity) => `${entity.id} ${entity.type} ${entity.name}`).sort(),
    relationships: (await store.allRelationships())
      .map((relationship) => `${relationship.key} ${relationship.weight}`)
      .sort(),
    top: (await store.topEntities(2)).map((entity) => entity.name),
  };
}
