// The real store inside the real app: a turn reaches the SQLite file sealed and survives a restart.
import Database from "better-sqlite3";
import { readFileSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { kHubModelDimension } from "../../../standins/server/hub/routes";
import type { StandinServer } from "../../../standins/server/server";
import { tokenClaims } from "../../../web/api/tokenExpiry";
import { jwt } from "../../../web/test/fakeServer";
import { makeHome, removeHome } from "../drive/appHome";
import { signInAtStandin, storeSignIn } from "../drive/appSignIn";
import { launchApp } from "../drive/launchApp";
import { startTestStandin } from "../drive/testStandin";
import type { AppSession } from "../drive/webDriver";

const root = path.resolve(import.meta.dirname, "../../..");

// The shell keeps its database in the app's data folder, named by the identifier of the manifest.
function appIdentifier(): string {
  const manifest = JSON.parse(readFileSync(path.join(root, "manifest/app.json"), "utf8")) as { identifier: string };
  return manifest.identifier;
}

interface TurnRow {
  id: string;
  session_id: string;
  user_message: string;
  assistant_message: string;
  created_at: number;
}

type Outcome<T> = { value: T } | { error: string };

// Signs the store's cipher in with the token, then runs `body` on the page's stores.
function inPage<T>(app: AppSession, token: string, body: string): Promise<Outcome<T>> {
  return app.executeAsync<Outcome<T>>(
    `const [token, done] = arguments;
     const memory = window.__QUVO_TEST__.memory;
     memory.deriveCipherKey(token)
       .then(() => (${body})(memory))
       .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
    token,
  );
}

// The app's servers and the model hub its embeddings worker fetches from are the stand-in's.
let standin: StandinServer;
beforeAll(async () => {
  standin = await startTestStandin();
});
afterAll(() => standin.close());

// One launch of the app on `home`, ended whatever `drive` does.
async function withApp<T>(home: string, drive: (app: AppSession) => Promise<T>): Promise<T> {
  const app = await launchApp({ home, standin, testHooks: true, env: { QUVO_MODEL_HUB: `${standin.url}/hub` } });
  try {
    // The page's layout clears the cipher's key when it mounts signed out, so the key this suite derives
    // is derived only once the page has rendered.
    const ready = () =>
      app.execute<boolean>(
        'return Boolean(window.__QUVO_TEST__?.memory) && Boolean(document.querySelector("[data-testid=voice-pill]"))',
      );
    await app.waitFor(ready, "the store's test hook and the rendered page");
    return await drive(app);
  } finally {
    await app.stop();
  }
}

describe("the local store in the app", () => {
  it("writes a turn sealed into quvo.db and reads it back opened after a restart", async () => {
    const home = makeHome("store");
    const token = jwt({ sub: "e2e-user", exp: 4_102_444_800 });
    try {
      const saved = await withApp(home, (app) =>
        inPage<string | undefined>(
          app,
          token,
          `(memory) => memory.localStore.saveTurn("e2e-session", "remind me to call Ana", "I will remind you at five")`,
        ),
      );
      expect(saved).toEqual({ value: expect.stringMatching(/^e2e-session-\d+-[0-9a-z]+$/) });
      const id = (saved as { value: string }).value;

      const file = path.join(home, "data", appIdentifier(), "quvo.db");
      const db = new Database(file, { fileMustExist: true });
      const row = db.prepare("SELECT * FROM conversations WHERE id = ?").get(id) as TurnRow | undefined;
      db.close();
      expect(row).toBeDefined();
      for (const text of [row!.user_message, row!.assistant_message]) {
        expect(text).toMatch(/^enc2:[A-Za-z0-9+/]{16}\.[A-Za-z0-9+/=]+$/);
        expect(text).not.toContain("Ana");
        expect(text).not.toContain("remind");
      }

      const turns = await withApp(home, (app) =>
        inPage(app, token, `(memory) => memory.localStore.listTurns("e2e-session")`),
      );
      expect(turns).toEqual({
        value: [
          {
            id,
            sessionId: "e2e-session",
            userMessage: "remind me to call Ana",
            assistantMessage: "I will remind you at five",
            createdAt: row!.created_at,
          },
        ],
      });
    } finally {
      await removeHome(home);
    }
  });

  it("runs the embeddings worker on the model from the hub, and keeps a turn's embedding sealed", async () => {
    const home = makeHome("embed");
    try {
      // Signed in, as a person who talks is: a signed-out page forgets the at-rest key when its layout
      // mounts, which on a busy machine can come after this test derived it.
      const tokens = await signInAtStandin(standin, "+15550100042");
      const outcome = await withApp(home, async (app) => {
        await storeSignIn(app, tokens);
        return inPage<{ probe: string; vector: number[] }>(
          app,
          tokens.access,
          `async (memory) => {
             const probe = await memory.probeEmbeddingsWorker();
             const vector = await memory.embedText("what did I tell you about the garden last time");
             await memory.embedTurn("e2e-turn-1", "the ferns need water", "I will remind you");
             return { probe, vector };
           }`,
        );
      });
      if ("error" in outcome) throw new Error(outcome.error);
      const { probe, vector } = outcome.value;
      expect(probe).toBe("ready");
      expect(vector).toHaveLength(kHubModelDimension);
      expect(Math.hypot(...vector)).toBeCloseTo(1, 4);

      const db = new Database(path.join(home, "data", appIdentifier(), "quvo.db"), { fileMustExist: true });
      // Kept under the account's mark, as all its records are.
      const ownId = `${String(tokenClaims(tokens.access)?.sub)}\u001fe2e-turn-1`;
      const row = db.prepare("SELECT text, vector FROM embeddings WHERE id = ?").get(ownId) as
        | { text: string; vector: string }
        | undefined;
      db.close();
      expect(row?.text).toMatch(/^enc2:/);
      const kept = JSON.parse(row!.vector) as number[];
      expect(kept).toHaveLength(kHubModelDimension);
      expect(kept).not.toEqual(vector);
    } finally {
      await removeHome(home);
    }
  }, 180_000);
});
