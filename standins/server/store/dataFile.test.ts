// With --data the state outlives the process: accounts, documents and refresh tokens, but not access tokens.
// @vitest-environment node
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterEach, beforeEach, expect, it } from "vitest";
import { send, signIn, startTestStandin, type Session } from "../test/harness";

let folder: string;
beforeEach(() => {
  folder = mkdtempSync(join(tmpdir(), "standin-data-"));
});
afterEach(() => rmSync(folder, { recursive: true, force: true }));

it("keeps a session and a document across a restart", async () => {
  const dataFile = join(folder, "state.json");
  const first = await startTestStandin({ dataFile });
  const session = await signIn(first);
  await send(first, "POST", "/documents", { title: "Kept", content: "body" }, session.access_token);
  await first.close();

  const saved = readFileSync(dataFile, "utf8");
  expect(saved).not.toContain(session.refresh_token);

  const second = await startTestStandin({ dataFile });
  try {
    expect((await send(second, "GET", "/documents", undefined, session.access_token)).status).toBe(401);
    const refreshed = await send(second, "POST", "/auth/refresh", { refresh_token: session.refresh_token });
    const renewed = (await refreshed.json()) as Session;
    const documents = await send(second, "GET", "/documents", undefined, renewed.access_token);
    expect(await documents.json()).toEqual([expect.objectContaining({ title: "Kept" })]);
  } finally {
    await second.close();
  }
});
