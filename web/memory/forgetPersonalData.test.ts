// "Wipe & sign out" with two accounts on one device: the leaving account's records go and the other's
// stay, with the at-rest key's salt and secret they need; the last account to leave takes those too,
// from the shell (the keyring or its fallback file) and from localStorage.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { installFakeDeviceSecret } from "../test/fakeDeviceSecret";
import { signInWithKey, signOut } from "../test/accountSessions";
import { freshMemory } from "../test/freshMemory";
import { nativeBackEnd, type NativeBackEnd } from "../test/memoryBackEnds";
import { deviceSecretKey, saltKey } from "./cipher";
import { accountRecordsRemain } from "./accountRecordsRemain";
import { forgetPersonalData } from "./forgetPersonalData";
import { documentsStore, localStore } from "./store";

beforeEach(freshMemory);
afterEach(signOut);

async function writeOwn(name: string): Promise<void> {
  await localStore.setMeta("profile", JSON.stringify({ name }));
  await localStore.saveTurn("tab-1", `${name} asks`, `${name} is answered`);
  await localStore.upsertEmbedding("e-1", `${name} remembers`, [1]);
  await localStore.upsertEntity({ id: "person:friend", type: "person", name: `${name}'s friend`, confidence: 1 });
  await documentsStore.saveDocument({ title: `${name}'s memo`, content: `${name} writes` });
}

async function seen() {
  return {
    profile: await localStore.getMeta("profile"),
    turns: (await localStore.listTurns()).map((turn) => turn.userMessage),
    embeddings: (await localStore.allEmbeddings()).map((embedding) => embedding.text),
    entities: (await localStore.allEntities()).map((entity) => entity.name),
    documents: (await documentsStore.listDocuments()).map((document) => document.title),
  };
}

const deviceWide = () => [localStorage.getItem(saltKey), localStorage.getItem(deviceSecretKey)];

describe("wiping one account's data from a shared device", () => {
  it("removes only the leaving account's records, and the device-wide values once none remain", async () => {
    await signInWithKey("user-1");
    await writeOwn("Ada");
    await localStore.setDataAccess("email", false);
    const ada = await seen();
    signOut();
    await signInWithKey("user-10");
    await writeOwn("Bob");
    const kept = deviceWide();
    expect(kept.every((value) => value !== null)).toBe(true);

    const wiping = forgetPersonalData();
    signOut();
    await wiping;
    expect(deviceWide()).toEqual(kept);
    expect(await accountRecordsRemain()).toBe(true);
    await signInWithKey("user-10");
    expect(await seen()).toEqual({ profile: "", turns: [], embeddings: [], entities: [], documents: [] });
    signOut();

    await signInWithKey("user-1");
    expect(await seen()).toEqual(ada);
    expect((await localStore.getDataAccess()).email).toBe(false);

    await forgetPersonalData();
    expect(deviceWide()).toEqual([null, null]);
    expect(await accountRecordsRemain()).toBe(false);
    expect((await localStore.getDataAccess()).email).toBe(true);
  });
});

describe("wiping the last account on the desktop", () => {
  let backEnd: NativeBackEnd | undefined;
  afterEach(async () => {
    signOut();
    await backEnd?.close();
    backEnd = undefined;
    localStorage.clear();
  });

  it("removes the records, the salt and the device secret from the shell and from localStorage", async () => {
    backEnd = nativeBackEnd();
    const shell = installFakeDeviceSecret(backEnd.bridge);
    await signInWithKey("user-1");
    await localStore.saveTurn("s", "my diagnosis is X", "noted");
    localStorage.setItem(deviceSecretKey, "left by an earlier version");
    expect(shell.kept).not.toBeNull();

    await forgetPersonalData();
    expect(shell.kept).toBeNull();
    expect(backEnd.bridge.calls.map((call) => call.cmd)).toContain("plugin:device-secret|forget");
    expect(localStorage.getItem(deviceSecretKey)).toBeNull();
    expect(localStorage.getItem(saltKey)).toBeNull();
    expect(await backEnd.stored("conversations")).toEqual([]);
  });
});
