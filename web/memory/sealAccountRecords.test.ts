// A desktop home written by a version that kept the device secret in localStorage: each account's
// records, sealed under that secret, are sealed again under the device's own secret as the account signs
// in, and the earlier secret is forgotten once nothing on the device is sealed under it; nothing is lost.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { base64ToBytes, bytesToBase64 } from "../encoding";
import { signInWithKey, signOut } from "../test/accountSessions";
import { installFakeDeviceSecret, type FakeDeviceSecret } from "../test/fakeDeviceSecret";
import { freshMemory } from "../test/freshMemory";
import { nativeBackEnd, type NativeBackEnd } from "../test/memoryBackEnds";
import { deviceSecretKey, saltKey } from "./cipher";
import { sealAccountRecords } from "./sealAccountRecords";
import { accountScopedDocuments, type AccountScopedDocuments } from "./store/accountScopedDocuments";
import { accountScopedStore, type AccountScopedStore } from "./store/accountScopedStore";
import { quvoDatabase } from "./store/schema";

const salt = "AAECAwQFBgcICQoLDA0ODw==";
const earlierSecret = "//79/Pv6+fj39vX08/Lx8O/u7ezr6uno5+bl5OPi4eA=";
const owned = (userId: string, id: string) => `${userId}\u001f${id}`;
const tables = ["metadata", "entities", "relationships", "conversations", "embeddings", "documents"] as const;

// Each account's earlier key, derived once: 200,000 rounds a value would take the test past its time
// on a busy machine.
const earlierKeys = new Map<string, Promise<CryptoKey>>();

async function earlierKeyOf(userId: string): Promise<CryptoKey> {
  const material = new TextEncoder().encode(`${earlierSecret}:${userId}`);
  const base = await crypto.subtle.importKey("raw", material, "PBKDF2", false, ["deriveKey"]);
  return crypto.subtle.deriveKey(
    { name: "PBKDF2", salt: base64ToBytes(salt), iterations: 200_000, hash: "SHA-256" },
    base,
    { name: "AES-GCM", length: 256 },
    false,
    ["encrypt"],
  );
}

// Sealed as the earlier version sealed: PBKDF2-SHA-256 over "<secret>:<user id>" and the salt, AES-GCM.
async function sealedAsBefore(userId: string, text: string): Promise<string> {
  if (!earlierKeys.has(userId)) earlierKeys.set(userId, earlierKeyOf(userId));
  const key = await earlierKeys.get(userId)!;
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const output = await crypto.subtle.encrypt({ name: "AES-GCM", iv }, key, new TextEncoder().encode(text));
  return `enc1:${bytesToBase64(iv)}.${bytesToBase64(new Uint8Array(output))}`;
}

let backEnd: NativeBackEnd;
let shell: FakeDeviceSecret;
let localStore: AccountScopedStore;
let documentsStore: AccountScopedDocuments;
const sealed = () => sealAccountRecords([localStore, documentsStore]);
beforeEach(async () => {
  await freshMemory();
  backEnd = nativeBackEnd();
  shell = installFakeDeviceSecret(backEnd.bridge);
  localStore = accountScopedStore(backEnd.store);
  documentsStore = accountScopedDocuments(backEnd.documents);
  localStorage.setItem(saltKey, salt);
  localStorage.setItem(deviceSecretKey, earlierSecret);
  await documentsStore.listDocuments();
});
afterEach(async () => {
  signOut();
  await backEnd.close();
  localStorage.clear();
});

async function keptByEarlierVersion(userId: string, name: string): Promise<void> {
  const seal = (text: string) => sealedAsBefore(userId, text);
  await backEnd.store.setMeta(owned(userId, "profile"), await seal(`{"name":"${name}"}`));
  const [friend, town] = await Promise.all([seal("person:friend"), seal(`place:${name}`)]);
  await backEnd.store.upsertEntity({ id: owned(userId, friend), type: await seal("person"), name: await seal(`${name}'s friend`), confidence: 1 });
  await backEnd.store.addRelationship(owned(userId, friend), owned(userId, town), await seal("lives_in"), 2);
  await backEnd.store.importTurn({
    id: owned(userId, "t-1"),
    sessionId: owned(userId, "tab-1"),
    userMessage: await seal(`${name} asks`),
    assistantMessage: await seal(`${name} is answered`),
    createdAt: 10,
  });
  await backEnd.store.upsertEmbedding(owned(userId, "t-1"), await seal(`${name} remembers`), [1]);
  backEnd.transport
    .database(quvoDatabase)
    .prepare("INSERT INTO documents (id, title, doc_type, content, created_at, updated_at, synced) VALUES (?, ?, ?, ?, 1, 2, 1)")
    .run(owned(userId, "doc-1"), await seal(`${name}'s memo`), await seal("note"), await seal(`${name} writes`));
}

async function seen() {
  return {
    profile: await localStore.getMeta("profile"),
    entities: (await localStore.allEntities()).map((entity) => `${entity.id} ${entity.type} ${entity.name}`),
    relationships: (await localStore.allRelationships()).map((relationship) => `${relationship.key} ${relationship.weight}`),
    turns: (await localStore.listTurns()).map((turn) => `${turn.id} ${turn.userMessage} / ${turn.assistantMessage}`),
    embeddings: (await localStore.allEmbeddings()).map((embedding) => `${embedding.id} ${embedding.text}`),
    documents: (await documentsStore.listDocuments()).map((doc) => `${doc.title} ${doc.docType} ${doc.content} ${doc.synced}`),
  };
}

const seenOf = (name: string, turns: string[] = [`t-1 ${name} asks / ${name} is answered`]) => ({
  profile: `{"name":"${name}"}`,
  entities: ["person:friend person " + `${name}'s friend`],
  relationships: [`person:friend||place:${name}||lives_in 2`],
  turns,
  embeddings: [`t-1 ${name} remembers`],
  documents: [`${name}'s memo note ${name} writes true`],
});

/** Every stored text of the tables, by whether it is in the earlier sealed form, for the user given. */
async function storedForms(userId: string): Promise<{ before: number; now: number }> {
  const forms = { before: 0, now: 0 };
  for (const table of tables) {
    for (const row of await backEnd.stored(table)) {
      const values = Object.values(row).filter((value): value is string => typeof value === "string");
      if (!values.some((value) => value.startsWith(owned(userId, "")))) continue;
      for (const value of values) {
        const text = value.startsWith(owned(userId, "")) ? value.slice(owned(userId, "").length) : value;
        if (text.startsWith("enc1:")) forms.before += 1;
        if (text.startsWith("enc2:")) forms.now += 1;
      }
    }
  }
  return forms;
}

const forgotEarlier = () => backEnd.bridge.calls.some((call) => call.cmd === "plugin:device-secret|forget_earlier");

describe("sealing an earlier version's records again as each account signs in", () => {
  it("seals only the signed-in account's, keeps the earlier secret for the other's, then forgets it", async () => {
    await keptByEarlierVersion("user-1", "Ada");
    await keptByEarlierVersion("user-2", "Bob");
    const bobBefore = await storedForms("user-2");
    // A turn an earlier version kept without an owner, sealed under Ada's earlier material.
    await backEnd.store.importTurn({
      id: "old-1",
      sessionId: "tab-old",
      userMessage: await sealedAsBefore("user-1", "kept without an owner"),
      assistantMessage: await sealedAsBefore("user-1", "and claimed"),
      createdAt: 5,
    });

    await signInWithKey("user-1");
    await sealed();
    expect(localStorage.getItem(deviceSecretKey)).toBeNull();
    expect(shell.kept).not.toBe(earlierSecret);
    expect(await seen()).toEqual(seenOf("Ada", ["old-1 kept without an owner / and claimed", "t-1 Ada asks / Ada is answered"]));
    expect((await storedForms("user-1")).before).toBe(0);
    expect(await storedForms("user-2")).toEqual(bobBefore);
    expect(shell.earlier).toBe(earlierSecret);
    expect(forgotEarlier()).toBe(false);

    signOut();
    await signInWithKey("user-2");
    await sealed();
    expect(await seen()).toEqual(seenOf("Bob"));
    expect(await storedForms("user-2")).toEqual({ before: 0, now: bobBefore.before });
    expect(forgotEarlier()).toBe(true);
    expect(shell.earlier).toBeNull();

    // Without the earlier secret, what was sealed again opens under the device's own.
    signOut();
    await signInWithKey("user-1");
    expect((await seen()).turns).toHaveLength(2);
    expect((await seen()).documents).toEqual(seenOf("Ada").documents);
  });

  it("leaves a value it cannot open as it is, and keeps the earlier secret for it", async () => {
    await keptByEarlierVersion("user-1", "Ada");
    const [head, output = ""] = (await sealedAsBefore("user-1", "persona")).split(".");
    const bytes = base64ToBytes(output);
    bytes[bytes.length - 1]! ^= 0x01;
    const damaged = `${head}.${bytesToBase64(bytes)}`;
    await backEnd.store.setMeta(owned("user-1", "persona_addendum"), damaged);

    await signInWithKey("user-1");
    await sealed();
    expect(await seen()).toEqual(seenOf("Ada"));
    expect(await backEnd.store.getMeta(owned("user-1", "persona_addendum"))).toBe(damaged);
    expect(await storedForms("user-1")).toMatchObject({ before: 1 });
    expect(forgotEarlier()).toBe(false);
    expect(shell.earlier).toBe(earlierSecret);
  });
});
