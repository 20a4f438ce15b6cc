// Two accounts on one computer, in the real app against the stand-in: what the first keeps on the
// device (its decks, published flags, credential, memory graph, meeting notes and documents) is not
// shown to the second after a sign-out and a sign-in, and the first finds all of it again when it signs
// back in. After a sign-out from the menu the database file holds none of the first account's words.
import Database from "better-sqlite3";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../../standins/server/server";
import { tokenClaims } from "../../../web/api/tokenExpiry";
import { documentsSchema } from "../../../web/memory/store/schema";
import { makeHome, removeHome } from "../drive/appHome";
import { signInAtStandin, storeSignIn, type Tokens } from "../drive/appSignIn";
import { dumpOf } from "../drive/databaseDump";
import { reload } from "../drive/reload";
import { launchApp, withSignedInApp } from "../drive/launchApp";
import { call, fill, meta, pageText, visit } from "../drive/pageActions";
import { shoot as shootPage } from "../drive/screenshots";
import { signOutFromMenu as signOut } from "../drive/signOutFromMenu";
import { databaseFile, kTalkLaunch, openTalkScreen, typedTurn } from "../drive/talkInApp";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const kFirstPhone = "+15550100701";
const kSecondPhone = "+15550100702";
const kDeckTitle = "Ada's Portuguese verbs";

function inMemory(app: AppSession, body: string): Promise<true | { error: string }> {
  return app.executeAsync<true | { error: string }>(
    `const done = arguments[0];
     const memory = window.__QUVO_TEST__.memory;
     (${body})(memory).then(() => done(true), (error) => done({ error: String(error) }));`,
  );
}

// Signs the one account out and the other in as the page keeps it, without a sign-in page between
// them whose own departure could race the test.
async function switchTo(app: AppSession, tokens: Tokens): Promise<void> {
  await app.execute(
    `localStorage.setItem("quvo_token", arguments[0]); localStorage.setItem("quvo_refresh_token", arguments[1]); return true;`,
    tokens.access,
    tokens.refresh,
  );
  await reload(app);
  const derived = await app.executeAsync<boolean>(
    `const [access, done] = arguments;
     window.__QUVO_TEST__.memory.deriveCipherKey(access).then(() => done(true), () => done(false));`,
    tokens.access,
  );
  expect(derived).toBe(true);
}

describe("two accounts on one computer", () => {
  let standin: StandinServer;
  let app: AppSession;
  let first: Tokens;
  const shoot = (name: string) => shootPage(app, name);

  withSignedInApp(kFirstPhone, (started) => ({ standin, app } = started));

  const personalMeta = async () => ({
    decks: (await meta(app, "learn_decks")).includes(kDeckTitle),
    published: await meta(app, "learn_published_ids"),
    credentials: await meta(app, "learn_credentials"),
    profile: await meta(app, "profile"),
  });

  it("keeps the first account's decks, credential and graph from the second, and gives them back", async () => {
    first = { access: await app.execute<string>("return localStorage.getItem('quvo_token')"), refresh: "" };
    first.refresh = await app.execute<string>("return localStorage.getItem('quvo_refresh_token')");
    expect(
      await inMemory(
        app,
        `async (memory) => {
           const store = memory.localStore;
           const deck = { id: "deck-ada", title: ${JSON.stringify(kDeckTitle)}, createdAt: Date.now(), cards: [] };
           await store.setMeta("learn_decks", JSON.stringify([deck]));
           await store.setMeta("learn_published_ids", JSON.stringify({ "deck-ada": "community-ada" }));
           await store.setMeta("learn_credentials", JSON.stringify({ "deck-ada": { status: "earned", vcId: "vc-ada", at: Date.now() } }));
           await store.setMeta("profile", JSON.stringify({ name: "Ada", home_city: "Lisbon" }));
           await store.upsertEntity({ id: "marta", type: "person", name: "Marta", confidence: 0.9 });
           await store.upsertEntity({ id: "porto", type: "city", name: "Porto", confidence: 0.7 });
           await store.addRelationship("marta", "porto", "lives_in", 4);
         }`,
      ),
    ).toBe(true);
    const own = await personalMeta();
    await visit(app, "/learn", kDeckTitle);
    await visit(app, "/explore", "hover a node");
    await shoot("accounts-first-explore");

    await switchTo(app, await signInAtStandin(standin, kSecondPhone));
    await visit(app, "/explore", "Nothing mapped yet.");
    await shoot("accounts-second-explore");
    expect(await personalMeta()).toEqual({ decks: false, published: "", credentials: "", profile: "" });
    await visit(app, "/learn", "Decks");
    await app.waitFor(async () => (await pageText(app)).includes("World Capitals"), "the second account's own starter decks");
    expect(await pageText(app)).not.toContain(kDeckTitle);
    await shoot("accounts-second-learn");

    await switchTo(app, first);
    await visit(app, "/learn", kDeckTitle);
    expect(await personalMeta()).toEqual(own);
    await visit(app, "/explore", "hover a node");
  }, 180_000);
});

const kThirdPhone = "+15550100703";
const kFourthPhone = "+15550100704";
const kMemoTitle = "Visit plan for Riverside Clinic";
const kMeetingTitle = "Meeting notes (stand-in, 3 lines)";
// What the first account says, writes and is told, none of which may be read from the file signed out.
const kPersonalWords = [
  "Bob Marsh",
  "Riverside Clinic",
  "mentioned_with",
  "Secret Road",
  "cares for her mother",
  kMemoTitle,
  "Meeting notes",
  "budget for the clinic",
];

/** The file's bytes and its write-ahead log's, as `strings` would read them. */
function bytesOf(file: string): string {
  return [file, `${file}-wal`]
    .filter((part) => existsSync(part))
    .map((part) => readFileSync(part).toString("latin1"))
    .join("");
}

describe("two accounts' words and documents on one computer", () => {
  let standin: StandinServer;
  let app: AppSession;
  let home: string;
  const shoot = (name: string) => shootPage(app, name);

  withSignedInApp(kThirdPhone, (started) => ({ standin, app, home } = started), { ...kTalkLaunch });

  const tokensOfPage = async (): Promise<Tokens> => ({
    access: await app.execute<string>("return localStorage.getItem('quvo_token')"),
    refresh: await app.execute<string>("return localStorage.getItem('quvo_refresh_token')"),
  });

  /** What the stores show the signed-in account (or a signed-out page) through the page's own stores. */
  const storesShow = () =>
    app.executeAsync<{ documents: string[]; entities: string[]; profile: string; persona: string } | { error: string }>(
      `const done = arguments[0];
       const { localStore, documentsStore } = window.__QUVO_TEST__.memory;
       Promise.all([documentsStore.listDocuments(), localStore.allEntities(), localStore.getMeta("profile"),
                    localStore.getMeta("persona_addendum")])
         .then(([documents, entities, profile, persona]) => done({
           documents: documents.map((document) => document.title).sort(),
           entities: entities.map((entity) => entity.name).sort(),
           profile, persona }), (error) => done({ error: String(error) }));`,
    );

  const signOutFromMenu = () => signOut(app);

  // A page load of its own: the shell's navigate event could come before a freshly loaded page listens.
  const open = async (route: string, ready: string) => {
    await app.navigate(new URL(route, await app.url()).href);
    try {
      await app.waitFor(async () => (await pageText(app)).includes(ready), `${route} to show "${ready}"`);
    } catch (error) {
      await shoot("accounts-failed-page");
      throw new Error(`${String(error)}; the page shows: ${(await pageText(app)).slice(0, 300)}`);
    }
  };

  const searchDocuments = async (words: string) => {
    await app.waitFor(() => fill(app, "input[type=search]", words), "the documents search field");
  };

  it("keeps the first account's meeting note, document and memory from the second and off the disk", async () => {
    const first = await tokensOfPage();
    // The meeting note as the talk screen saves it: made from the transcript, kept on the server.
    const notes = await call(`${standin.url}/meeting-notes`, "POST", {
      transcript: "Ada: The budget for the clinic\nBob: Agreed\nAda: See you Friday",
    }, first.access);
    expect(notes.title).toBe(kMeetingTitle);
    const meeting = await call(`${standin.url}/documents`, "POST", {
      title: notes.title,
      doc_type: "meeting",
      content: notes.combined,
    }, first.access);

    await openTalkScreen(app);
    await typedTurn(app, "Yesterday my mother saw Bob Marsh at the Riverside Clinic about her knee.");
    expect(
      await app.executeAsync<true | { error: string }>(
        `const [title, done] = arguments;
         const { localStore, documentsStore } = window.__QUVO_TEST__.memory;
         Promise.all([
           localStore.setMeta("profile", JSON.stringify({ home: "lives at 1 Secret Road" })),
           localStore.setMeta("persona_addendum", "She cares for her mother."),
           documentsStore.saveDocument({ title, docType: "memo", content: "Ask about the knee." }),
         ]).then(() => done(true), (error) => done({ error: String(error) }));`,
        kMemoTitle,
      ),
    ).toBe(true);
    await app.waitFor(async () => {
      const shown = await storesShow();
      return !("error" in shown) && shown.entities.includes("Riverside Clinic");
    }, "the memory learnt from the turn");

    await open("/documents", kMeetingTitle);
    await app.waitFor(async () => (await pageText(app)).includes(kMemoTitle), "the memo in the list");
    const own = await storesShow();
    expect(own).toEqual({
      documents: [kMeetingTitle, kMemoTitle].sort(),
      entities: expect.arrayContaining(["Bob Marsh", "Riverside Clinic"]),
      profile: '{"home":"lives at 1 Secret Road"}',
      persona: "She cares for her mother.",
    });
    await shoot("accounts-first-documents");

    await signOutFromMenu();
    await shoot("accounts-signed-out");
    const file = databaseFile(home);
    const dump = dumpOf(file);
    const bytes = bytesOf(file);
    for (const words of kPersonalWords) {
      expect(dump, words).not.toContain(words);
      expect(bytes, words).not.toContain(words);
    }
    expect(dump).toMatch(/enc2:/);
    expect(await storesShow()).toEqual({ documents: [], entities: [], profile: "", persona: "" });

    await storeSignIn(app, await signInAtStandin(standin, kFourthPhone));
    await open("/documents", "No documents yet");
    await searchDocuments("Meeting");
    await app.waitFor(async () => !(await pageText(app)).includes(kMeetingTitle), "no meeting note in the search");
    expect(await pageText(app)).not.toContain(kMemoTitle);
    await shoot("accounts-second-documents");
    await open(`/documents/${String(meeting.id)}`, "not found");
    expect(await pageText(app)).not.toContain("budget for the clinic");
    expect(await storesShow()).toEqual({ documents: [], entities: [], profile: "", persona: "" });

    await signOutFromMenu();
    await storeSignIn(app, first);
    await open("/documents", kMeetingTitle);
    await searchDocuments("Visit plan");
    await app.waitFor(async () => !(await pageText(app)).includes(kMeetingTitle), "the search to keep only the memo");
    expect(await pageText(app)).toContain(kMemoTitle);
    await shoot("accounts-first-back-search");
    await open(`/documents/${String(meeting.id)}`, "budget for the clinic");
    await shoot("accounts-first-back-meeting");
    expect(await storesShow()).toEqual(own);
  }, 300_000);
});

const kFifthPhone = "+15550100705";

// The database file as the earlier version left it: the account's records under its id, in plain, and
// a document from before documents had owners.
function writeEarlierVersionDatabase(file: string, userId: string): void {
  mkdirSync(path.dirname(file), { recursive: true });
  const db = new Database(file);
  try {
    for (const statement of documentsSchema) db.exec(statement);
    const owned = (id: string) => `${userId}\u001f${id}`;
    db.prepare("INSERT INTO metadata (key, value) VALUES (?, ?)").run(owned("profile"), '{"note":"lives at 1 Secret Road"}');
    db.prepare("INSERT INTO metadata (key, value) VALUES (?, ?)").run(owned("persona_addendum"), "She cares for her mother.");
    const entity = db.prepare("INSERT INTO entities (id, type, name, confidence, created_at) VALUES (?, ?, ?, ?, ?)");
    entity.run(owned("ent-bob-her-doctor"), "doctor", "Bob (her doctor)", 0.9, 1_700_000_000_000);
    entity.run(owned("ent-clinic"), "workplace", "Clinic", 0.7, 1_700_000_000_000);
    const [from, to] = [owned("ent-bob-her-doctor"), owned("ent-clinic")];
    db.prepare("INSERT INTO relationships (key, from_id, to_id, type, weight, updated_at) VALUES (?, ?, ?, ?, ?, ?)").run(
      `${from}||${to}||works_at`, from, to, "works_at", 3, 1_700_000_000_000);
    db.prepare(
      "INSERT INTO documents (id, title, doc_type, content, created_at, updated_at, synced) VALUES (?, ?, ?, ?, ?, ?, 0)",
    ).run("doc-1700000000000-old", "Questions for the clinic visit", "memo", "Ask Bob about the knee.", 1_700_000_000_000, 1_700_000_000_000);
  } finally {
    db.close();
  }
}

describe("a database kept in plain by the earlier version", () => {
  it("is read, sealed under the account's key at sign-in, and holds none of its words after a sign-out", async () => {
    const standin = await startTestStandin();
    const home = makeHome("earlier");
    let app: AppSession | undefined;
    try {
      const tokens = await signInAtStandin(standin, kFifthPhone);
      const file = databaseFile(home);
      writeEarlierVersionDatabase(file, String(tokenClaims(tokens.access)?.sub));
      const words = ["Secret Road", "cares for her mother", "Bob (her doctor)", "Clinic", "works_at", "clinic visit", "knee"];
      expect(words.every((word) => dumpOf(file).includes(word))).toBe(true);

      app = await launchApp({ home, standin, testHooks: true });
      await storeSignIn(app, tokens);
      const signedIn = app;
      await app.waitFor(() => Promise.resolve(words.every((word) => !dumpOf(file).includes(word))), "the plain records sealed");
      const shown = await app.executeAsync<unknown>(
        `const done = arguments[0];
         const { localStore, documentsStore } = window.__QUVO_TEST__.memory;
         Promise.all([localStore.getMeta("profile"), localStore.allEntities(), localStore.allRelationships(),
                      documentsStore.listDocuments()])
           .then(([profile, entities, relationships, documents]) => done({
             profile,
             entities: entities.map((entity) => entity.name + " " + entity.createdAt).sort(),
             relationships: relationships.map((relationship) => relationship.key + " " + relationship.weight),
             documents: documents.map((document) => document.title + ": " + document.content) }),
             (error) => done({ error: String(error) }));`,
      );
      expect(shown).toEqual({
        profile: '{"note":"lives at 1 Secret Road"}',
        entities: ["Bob (her doctor) 1700000000000", "Clinic 1700000000000"],
        relationships: ["ent-bob-her-doctor||ent-clinic||works_at 3"],
        documents: ["Questions for the clinic visit: Ask Bob about the knee."],
      });
      await signedIn.navigate(new URL("/documents", await signedIn.url()).href);
      await signedIn.waitFor(async () => (await pageText(signedIn)).includes("Questions for the clinic visit"), "the kept document");
      await shootPage(signedIn, "accounts-earlier-version-documents");

      await signedIn.execute("localStorage.removeItem('quvo_token'); localStorage.removeItem('quvo_refresh_token'); return true");
      await reload(signedIn);
      const afterSignOut = [dumpOf(file), bytesOf(file)].join("\n");
      for (const word of words) expect(afterSignOut, word).not.toContain(word);
    } finally {
      await app?.stop();
      await standin.close();
      await removeHome(home);
    }
  }, 180_000);
});
