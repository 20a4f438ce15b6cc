// Two accounts on one computer, in the real app against the stand-in: what the first keeps on the
// device (its decks, published flags, credential, memory graph) is not shown to the second after a
// sign-out and a sign-in, and the first finds all of it again when it signs back in.
import { describe, expect, it } from "vitest";
import type { StandinServer } from "../../standins/server/server";
import { reload, signInAtStandin, type Tokens } from "./appSignIn";
import { withSignedInApp } from "./launchApp";
import { meta, pageText, visit } from "./pageActions";
import { shoot as shootPage } from "./screenshots";
import type { AppSession } from "./webDriver";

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
