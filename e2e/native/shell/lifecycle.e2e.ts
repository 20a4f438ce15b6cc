// Deep links into the real app: a later launch hands its link to the running instance and exits,
// the link that started the app is handed out once, and a "quvo:" link opened on the desktop
// arrives through the registered handler.
import { spawn } from "node:child_process";
import path from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { expectToHold } from "../drive/holds";
import { kAppUnderTest, launchApp } from "../drive/launchApp";
import { reload } from "../drive/reload";
import { appEnvironment, type AppSession } from "../drive/webDriver";

const root = path.resolve(import.meta.dirname, "../../..");

function exitCodeOf(command: string, args: string[], env: Record<string, string>): Promise<number | null> {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { env: { ...process.env, ...env }, stdio: ["ignore", "ignore", "inherit"] });
    child.once("error", reject);
    child.once("exit", (code) => resolve(code));
  });
}

// Records every "deep-link://new-url" delivery in the page, as the page's own listener would see it.
async function recordNewUrls(app: AppSession): Promise<void> {
  const answer = await app.executeAsync<string>(
    `const done = arguments[0];
     const ipc = window.__QUVO_IPC__;
     window.__e2eLinks = [];
     const handler = ipc.transformCallback((event) => window.__e2eLinks.push(event.payload));
     ipc.invoke("plugin:event|listen", { event: "deep-link://new-url", target: { kind: "Any" }, handler })
       .then(() => done("listening"), (error) => done(String(error)));`,
  );
  expect(answer).toBe("listening");
}

function recordedUrls(app: AppSession): Promise<unknown[]> {
  return app.execute<unknown[]>("return window.__e2eLinks");
}

describe("a second launch", () => {
  let app: AppSession | undefined;
  afterEach(async () => {
    await app?.stop();
    app = undefined;
  });

  it("hands its link to the running app, which emits it, and exits", async () => {
    app = await launchApp();
    await recordNewUrls(app);

    const link = "quvo://auth/callback?token=abc";
    expect(await exitCodeOf(kAppUnderTest.binary, [link], appEnvironment(app.home))).toBe(0);

    const delivered = await app.waitFor(async () => {
      const urls = await recordedUrls(app!);
      return urls.length > 0 ? urls : undefined;
    }, "the link to reach the page");
    expect(delivered).toEqual([[link]]);
  });

  it("without a link exits and the running app emits nothing", async () => {
    const running = await launchApp();
    app = running;
    await recordNewUrls(running);
    expect(await exitCodeOf(kAppUnderTest.binary, [], appEnvironment(running.home))).toBe(0);
    await expectToHold(async () => (await recordedUrls(running)).length === 0, "no address emitted", 500);
  });

  it("opened on the desktop through the registered handler reaches the running app", async () => {
    app = await launchApp();
    await recordNewUrls(app);
    const env = appEnvironment(app.home);
    expect(await exitCodeOf(path.join(root, "scripts/register-scheme"), [], env)).toBe(0);

    const link = "quvo://auth/callback?token=from-desktop";
    expect(await exitCodeOf("xdg-open", [link], env)).toBe(0);
    const delivered = await app.waitFor(async () => {
      const urls = await recordedUrls(app!);
      return urls.length > 0 ? urls : undefined;
    }, "the desktop's link to reach the page");
    expect(delivered).toEqual([[link]]);
  });
});

describe("the link that started the app", () => {
  it("is followed by the page once and not again after a reload", async () => {
    const plain = await launchApp();
    const entriesWithoutLink = await plain.execute<number>("return history.length");
    await plain.stop();

    const app = await launchApp({ args: ["quvo://auth/callback?token=first"] });
    try {
      // The page follows a sign-in link by adding one history entry.
      await app.waitFor(
        async () => (await app.execute<number>("return history.length")) === entriesWithoutLink + 1,
        "the page to follow the launch link",
      );
      expect(await app.invoke("plugin:deep-link|get_current")).toEqual({ ok: true, value: null });

      await reload(app, "window.__QUVO_IPC__");
      expect(await app.invoke("plugin:deep-link|get_current")).toEqual({ ok: true, value: null });
      await expectToHold(
        async () => (await app.execute<number>("return history.length")) === entriesWithoutLink + 1,
        "the history without the link followed again",
        500,
      );
    } finally {
      await app.stop();
    }
  });
});
