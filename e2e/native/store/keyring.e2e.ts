// The at-rest key's device secret in the real app: kept in the desktop's keyring (a GNOME Keyring of the
// suite's own, on a D-Bus session of its own), so that nothing sealed opens from the app's folders alone
// after a sign-out; in a 0600 file of the configuration folder, with a notice, where no keyring answers;
// and, when a home of the earlier version opens, the secret it kept in localStorage moved out of it and
// kept apart only until each account's records are sealed again under the device's own secret.
import Database from "better-sqlite3";
import { createCipheriv, pbkdf2Sync, randomBytes } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { tokenClaims } from "../../../web/api/tokenExpiry";
import { documentsSchema } from "../../../web/memory/store/schema";
import { signInAtStandin, storeSignIn } from "../drive/appSignIn";
import { reload } from "../drive/reload";
import { launchApp } from "../drive/launchApp";
import { meta } from "../drive/pageActions";
import { shoot } from "../drive/screenshots";
import { startSessionBus, type SessionBus } from "../drive/sessionBus";
import { signOutFromMenu } from "../drive/signOutFromMenu";
import { databaseFile, openTalkScreen, typedTurn } from "../drive/talkInApp";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";
import { filesUnder, foundIn, materialsOf, materialThatOpens, textsOf } from "./keyFromFiles";

const kIdentifier = "com.quvo.voice";
// An item's schema is an attribute of it too: naming it tells the two secrets' items apart.
const kItem = { "xdg:schema": `${kIdentifier}.LocalHistoryKey`, application: kIdentifier };
// Where the version before kept the device's secret, which may be one an earlier version handed over.
const kReplacedItem = { "xdg:schema": `${kIdentifier}.DeviceSecret`, application: kIdentifier };
const kEarlierItem = { "xdg:schema": `${kIdentifier}.EarlierDeviceSecret`, application: kIdentifier };
const kTurn = "My diagnosis is Harlow syndrome, please remember it.";
const kWords = ["Harlow syndrome", "Juniper Lane", "Quillfeather", "Dr. Okafor", "Okafor", "Biopsy results"];

/** The app's data, configuration and cache folders in its test home. */
const appFolders = (home: string) => [path.join(home, "data"), path.join(home, ".config"), path.join(home, ".cache")];
const fallbackFile = (home: string) => path.join(home, ".config", kIdentifier, "local-history-key");
const earlierFile = (home: string) => path.join(home, ".config", kIdentifier, "device-secret-earlier");

interface Shown {
  turns: string[];
  profile: string;
  entities: string[];
  documents: string[];
}

/** What the page's stores show the signed-in account. */
async function storesShow(app: AppSession): Promise<Shown> {
  const shown = await app.executeAsync<Shown | { error: string }>(
    `const done = arguments[0];
     const { localStore, documentsStore } = window.__QUVO_TEST__.memory;
     Promise.all([localStore.listTurns(), localStore.getMeta("profile"), localStore.allEntities(), documentsStore.listDocuments()])
       .then(([turns, profile, entities, documents]) => done({
         turns: turns.map((turn) => turn.userMessage),
         profile,
         entities: entities.map((entity) => entity.name).sort(),
         documents: documents.map((document) => document.title + ": " + document.content).sort(),
       }), (error) => done({ error: String(error) }));`,
  );
  if ("error" in shown) throw new Error(shown.error);
  return shown;
}

async function keepPersonalRecords(app: AppSession): Promise<void> {
  const kept = await app.executeAsync<true | { error: string }>(
    `const done = arguments[0];
     const { localStore, documentsStore } = window.__QUVO_TEST__.memory;
     Promise.all([
       localStore.setMeta("profile", JSON.stringify({ name: "Ada", notes: "lives on Juniper Lane" })),
       localStore.setMeta("profile_identity", JSON.stringify({ name: "Ada Quillfeather", bio: "Notes: lives on Juniper Lane", location: "" })),
       localStore.upsertEntity({ id: "okafor", type: "doctor", name: "Dr. Okafor", confidence: 0.9 }),
       documentsStore.saveDocument({ title: "Biopsy results", docType: "memo", content: "Ask Dr. Okafor on Friday." }),
     ]).then(() => done(true), (error) => done({ error: String(error) }));`,
  );
  expect(kept).toBe(true);
}

/** The documents page, shown once it lists `title`. */
async function documentsPageShows(app: AppSession, title: string): Promise<void> {
  await app.navigate(new URL("/documents", await app.url()).href);
  await app.waitFor(() => app.execute<boolean>("return document.body.innerText.includes(arguments[0])", title), `the document "${title}"`);
}

const localStorageSecret = (app: AppSession) => app.execute<string | null>("return localStorage.getItem('quvo_enc_device_secret')");

interface OnOwnBus {
  bus: SessionBus;
  standin: StandinServer;
  home: string;
  app?: AppSession;
}

/** A describe block's own D-Bus session (with or without a keyring), stand-in and home; its tests launch the app. */
function onOwnBus(withKeyring: boolean): OnOwnBus {
  const suite = {} as OnOwnBus;
  beforeAll(async () => {
    suite.bus = await startSessionBus({ withKeyring });
    suite.standin = await startTestStandin({ streamDelayMs: 10 });
    suite.home = mkdtempSync(path.join(tmpdir(), "quvo-e2e-keyring-"));
  }, 60_000);
  afterAll(async () => {
    await suite.app?.stop();
    await suite.standin?.close();
    await suite.bus?.stop();
    if (suite.home) rmSync(suite.home, { recursive: true, force: true });
  });
  return suite;
}

async function launchOn(suite: OnOwnBus): Promise<AppSession> {
  suite.app = await launchApp({ home: suite.home, standin: suite.standin, env: suite.bus.env, testHooks: true, hooks: ["talk", "memory"] });
  return suite.app;
}

describe("the device secret in the desktop's keyring", () => {
  const suite = onOwnBus(true);

  it("leaves nothing sealed that the app's folders alone open after a sign-out, and gives it all back", async () => {
    const { bus, standin, home } = suite;
    const tokens = await signInAtStandin(standin, "+15550100801");
    const app = await launchOn(suite);
    await storeSignIn(app, tokens);
    await openTalkScreen(app);
    await typedTurn(app, kTurn);
    await keepPersonalRecords(app);
    const own = await storesShow(app);
    expect(own.turns).toContain(kTurn);
    expect(own.documents).toEqual(["Biopsy results: Ask Dr. Okafor on Friday."]);
    await signOutFromMenu(app);
    await shoot(app, "keyring-signed-out");

    const files = filesUnder(appFolders(home));
    expect(files).toContain(databaseFile(home));
    for (const file of files) {
      const texts = textsOf(file);
      for (const words of kWords) expect(texts.some((text) => text.includes(words)), `${words} in ${file}`).toBe(false);
    }
    expect(existsSync(fallbackFile(home))).toBe(false);
    const found = foundIn(files);
    const userId = String(tokenClaims(tokens.access)?.sub);
    expect(found.accountIds).toContain(userId);
    expect(found.sealed.size).toBeGreaterThan(0);
    expect(found.salts.size).toBeGreaterThan(0);
    const tried = [...found.texts].flatMap((text) => materialsOf(text, found.accountIds));
    expect(await materialThatOpens(tried, found.salts, found.sealed)).toBeNull();

    // The same attempt with the keyring's secret opens them: the files held what it needs but the secret.
    const secret = bus.lookUp(kItem);
    expect(secret).not.toBeNull();
    expect(await materialThatOpens(materialsOf(String(secret), [userId]), found.salts, found.sealed)).not.toBeNull();

    await storeSignIn(app, tokens);
    expect(await storesShow(app)).toEqual(own);
  }, 600_000);
});

describe("without a keyring", () => {
  const suite = onOwnBus(false);

  it("says so once, keeps the secret only in a 0600 file of the configuration folder, and gives the data back", async () => {
    const { standin, home } = suite;
    const tokens = await signInAtStandin(standin, "+15550100802");
    const app = await launchOn(suite);
    await storeSignIn(app, tokens);
    await keepPersonalRecords(app);
    await app.waitFor(
      () => app.execute<boolean>(`return document.querySelector("[data-testid=store-reset-notice]")?.dataset.notice === "noKeyring"`),
      "the notice that no keyring is available",
    );
    expect(await app.execute<string>("return document.querySelector('[data-testid=store-reset-notice]').textContent")).toContain(
      "Your history can’t be locked on this computer: no keyring is available.",
    );
    await shoot(app, "keyring-none-notice");

    const file = fallbackFile(home);
    expect(statSync(file).mode & 0o777).toBe(0o600);
    expect(await localStorageSecret(app)).toBeNull();
    const own = await storesShow(app);
    expect(JSON.parse(own.profile)).toEqual({ name: "Ada", notes: "lives on Juniper Lane" });

    await reload(app);
    expect(await storesShow(app)).toEqual(own);
    // The profile page loaded afresh reads the saved name and notes, never the empty text.
    await app.navigate(new URL("/profile", await app.url()).href);
    const shownOnProfile = () =>
      app.execute<string>(
        `return document.body.innerText + " " + [...document.querySelectorAll("input, textarea")].map((field) => field.value).join(" ")`,
      );
    await app.waitFor(async () => {
      const shown = await shownOnProfile();
      return shown.includes("Ada Quillfeather") && shown.includes("Juniper Lane");
    }, "the profile page with the saved name and notes");
    await shoot(app, "keyring-none-profile");
    expect(await app.execute<boolean>("return document.querySelector('[data-testid=store-reset-notice]') === null")).toBe(true);
    expect(JSON.parse(await meta(app, "profile_identity"))).toEqual({
      name: "Ada Quillfeather",
      bio: "Notes: lives on Juniper Lane",
      location: "",
    });
  }, 300_000);
});

// Sealed as the earlier version sealed: under "<secret>:<account id>", the secret kept in localStorage.
function sealedTheEarlierWay(text: string, material: string, salt: Buffer): string {
  const key = pbkdf2Sync(Buffer.from(material, "utf8"), salt, 200_000, 32, "sha256");
  const iv = randomBytes(12);
  const cipher = createCipheriv("aes-256-gcm", key, iv);
  const output = Buffer.concat([cipher.update(text, "utf8"), cipher.final(), cipher.getAuthTag()]);
  return `enc1:${iv.toString("base64")}.${output.toString("base64")}`;
}

// The earlier version kept the secret in localStorage; the version before this one moved it from
// there into the keyring as the device's own, where it went on opening what was sealed afterwards.
const secretPlaces = [
  {
    version: "the earlier version",
    isInFiles: true,
    place: (app: AppSession, _bus: SessionBus, secret: string, salt: Buffer) =>
      app.execute(
        "localStorage.setItem('quvo_enc_device_secret', arguments[0]); localStorage.setItem('quvo_enc_salt', arguments[1]); return true",
        secret,
        salt.toString("base64"),
      ),
  },
  {
    version: "the version before, with the earlier secret in the keyring as the device's own",
    // A backup taken before that version moved it holds it still.
    isInFiles: false,
    place: async (app: AppSession, bus: SessionBus, secret: string, salt: Buffer) => {
      await app.execute("localStorage.setItem('quvo_enc_salt', arguments[0]); return true", salt.toString("base64"));
      bus.keep({ ...kReplacedItem, device: readFileSync("/etc/machine-id", "utf8").trim() }, "Quvo local history key", secret);
    },
  },
];

describe.each(secretPlaces)("a home written by $version", ({ place, isInFiles }) => {
  const suite = onOwnBus(true);

  it("opens with every turn, memory, profile value and document, sealed again so that the earlier secret opens nothing", async () => {
    const { bus, standin, home } = suite;
    const tokens = await signInAtStandin(standin, "+15550100803");
    const userId = String(tokenClaims(tokens.access)?.sub);
    const otherTokens = await signInAtStandin(standin, "+15550100804");
    const otherId = String(tokenClaims(otherTokens.access)?.sub);
    const secret = randomBytes(32).toString("base64");
    const salt = randomBytes(16);
    const seal = (text: string) => sealedTheEarlierWay(text, `${secret}:${userId}`, salt);
    const owned = (id: string) => `${userId}\u001f${id}`;
    const sealOther = (text: string) => sealedTheEarlierWay(text, `${secret}:${otherId}`, salt);
    const ownedByOther = (id: string) => `${otherId}\u001f${id}`;

    // The secret where that version left it, then its database.
    const first = await launchOn(suite);
    await place(first, bus, secret, salt);
    await first.stop();
    suite.app = undefined;
    const file = databaseFile(home);
    mkdirSync(path.dirname(file), { recursive: true });
    const db = new Database(file);
    try {
      for (const statement of documentsSchema) db.exec(statement);
      db.prepare("INSERT INTO conversations VALUES (?, ?, ?, ?, ?)").run("turn-1", "s-1", seal(kTurn), seal("Noted."), Date.now());
      db.prepare("INSERT INTO metadata VALUES (?, ?)").run(owned("profile"), seal('{"name":"Ada","notes":"lives on Juniper Lane"}'));
      db.prepare("INSERT INTO entities VALUES (?, ?, ?, ?, ?)").run(owned(seal("okafor")), seal("doctor"), seal("Dr. Okafor"), 0.9, Date.now());
      db.prepare("INSERT INTO documents (id, title, doc_type, content, created_at, updated_at, synced) VALUES (?, ?, ?, ?, ?, ?, 0)").run(
        owned("doc-1"), seal("Biopsy results"), "memo", seal("Ask Dr. Okafor on Friday."), Date.now(), Date.now());
      // A second account's records, sealed under its own earlier material.
      db.prepare("INSERT INTO conversations VALUES (?, ?, ?, ?, ?)").run(
        ownedByOther("turn-2"), ownedByOther("s-2"), sealOther("Remind me about the Marlow lease."), sealOther("Will do."), Date.now());
      db.prepare("INSERT INTO metadata VALUES (?, ?)").run(ownedByOther("profile"), sealOther('{"name":"Bo","notes":"rents on Marlow Street"}'));
      db.prepare("INSERT INTO documents (id, title, doc_type, content, created_at, updated_at, synced) VALUES (?, ?, ?, ?, ?, ?, 0)").run(
        ownedByOther("doc-2"), sealOther("Lease"), sealOther("memo"), sealOther("Signed until May."), Date.now(), Date.now());
    } finally {
      db.close();
    }
    // Laid out so, the files alone give the key away where they hold the secret: the attempt of the
    // first test opens them.
    const earlier = foundIn(filesUnder(appFolders(home)));
    const tried = [...earlier.texts].flatMap((text) => materialsOf(text, earlier.accountIds));
    const opened = await materialThatOpens(tried, earlier.salts, earlier.sealed);
    if (isInFiles) expect(materialsOf(secret, [userId, otherId])).toContain(opened);
    else expect(opened).toBeNull();

    const app = await launchOn(suite);
    await storeSignIn(app, tokens);
    // The earlier version kept turns without an owner: the account takes those its key opens once
    // the key is derived, a moment after the sign-in.
    await app.waitFor(async () => (await storesShow(app)).turns.length > 0, "the earlier turns taken by the account");
    const migrated = {
      turns: [kTurn],
      profile: '{"name":"Ada","notes":"lives on Juniper Lane"}',
      entities: ["Dr. Okafor"],
      documents: ["Biopsy results: Ask Dr. Okafor on Friday."],
    };
    expect(await storesShow(app)).toEqual(migrated);
    expect(await localStorageSecret(app)).toBeNull();
    const current = bus.lookUp(kItem);
    expect(current).not.toBeNull();
    expect(current).not.toBe(secret);
    expect(existsSync(fallbackFile(home))).toBe(false);
    expect(bus.lookUp(kReplacedItem)).toBeNull();

    // What the first account keeps is sealed again once its key is there: the earlier secret, as a
    // backup taken before the upgrade holds it, opens none of it. The second's wait, and so does the
    // earlier secret, in the keyring.
    const sealedInFiles = () => foundIn(filesUnder(appFolders(home)));
    const opensWith = async (material: string) => {
      const found = sealedInFiles();
      return materialThatOpens([material], found.salts, found.sealed);
    };
    await app.waitFor(async () => (await opensWith(`${secret}:${userId}`)) === null, "the first account's records sealed again");
    expect(await opensWith(`${secret}:${otherId}`)).toBe(`${secret}:${otherId}`);
    expect(bus.lookUp(kEarlierItem)).toBe(secret);
    await reload(app);
    expect(await storesShow(app)).toEqual(migrated);
    await documentsPageShows(app, "Biopsy results");
    await shoot(app, "keyring-earlier-home-resealed");

    await signOutFromMenu(app);
    await storeSignIn(app, otherTokens);
    await app.waitFor(async () => bus.lookUp(kEarlierItem) === null, "the earlier secret forgotten once nothing sealed under it remains");
    expect(await storesShow(app)).toEqual({
      turns: ["Remind me about the Marlow lease."],
      profile: '{"name":"Bo","notes":"rents on Marlow Street"}',
      entities: [],
      documents: ["Lease: Signed until May."],
    });
    expect([...sealedInFiles().sealed].filter((value) => value.startsWith("enc1:"))).toEqual([]);
    for (const material of materialsOf(secret, [userId, otherId])) expect(await opensWith(material)).toBeNull();
    expect(bus.lookUp(kItem)).toBe(current);
    expect(existsSync(earlierFile(home))).toBe(false);
    expect(await localStorageSecret(app)).toBeNull();
    await documentsPageShows(app, "Lease");
    await shoot(app, "keyring-earlier-home-second-account");

    // The first account comes back to all of it, under the device's own secret alone.
    await signOutFromMenu(app);
    await storeSignIn(app, tokens);
    expect(await storesShow(app)).toEqual(migrated);
  }, 600_000);
});
