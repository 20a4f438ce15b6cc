// The real shell under WebKitWebDriver: our scheme, the page shell, storage and the bridge.
import { existsSync, readdirSync } from "node:fs";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { makeHome, removeHome } from "../drive/appHome";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import { reload } from "../drive/reload";
import { AppSession, shippedAppBinary } from "../drive/webDriver";

describe("the app shell", () => {
  let app: AppSession;
  beforeAll(async () => {
    app = await launchApp();
  });
  afterAll(async () => {
    await app?.stop();
  });

  it("serves the page shell from our secure scheme", async () => {
    const page = await app.execute<{ title: string; protocol: string; secure: boolean; subtle: boolean }>(
      "return { title: document.title, protocol: location.protocol, secure: isSecureContext, subtle: !!(crypto && crypto.subtle) };",
    );
    expect(page).toEqual({ title: "Quvo", protocol: "quvo-app:", secure: true, subtle: true });
  });

  it("answers routes and missing assets with the page shell and modules as JavaScript", async () => {
    const answers = await app.executeAsync<{ route: string; missing: string; moduleType: string | null }>(
      `const done = arguments[0];
       (async () => {
         const route = await (await fetch("/talk")).text();
         const missing = await (await fetch("/assets/does-not-exist.js")).text();
         const src = document.querySelector("script[type=module]").getAttribute("src");
         const moduleType = (await fetch(src)).headers.get("content-type");
         done({ route, missing, moduleType });
       })().catch((e) => done({ route: String(e), missing: "", moduleType: null }));`,
    );
    expect(answers.route).toContain('<div id="root"></div>');
    expect(answers.missing).toContain('<div id="root"></div>');
    expect(answers.moduleType).toMatch(/^text\/javascript/);
  });

  it("keeps its website data in its own data folder and registers the vault without opening it", () => {
    const dataFolder = path.join(app.home, "data", "com.quvo.voice");
    expect(readdirSync(dataFolder).length).toBeGreaterThan(0);
    expect(existsSync(path.join(dataFolder, "vault.salt"))).toBe(false);
  });

  it("places the bridge on the page", async () => {
    expect(await app.execute("return typeof window.__QUVO_IPC__")).toBe("object");
  });

  it("refuses what the permission table does not grant, with the exact texts", async () => {
    const health = await app.invoke("plugin:healthkit|query_health_data", {
      dataType: "steps",
      start: "2026-01-01T00:00:00Z",
      end: "2026-01-02T00:00:00Z",
    });
    expect(health).toEqual({ ok: false, error: "Command plugin:healthkit|query_health_data not allowed by ACL" });
    const close = await app.invoke("plugin:window|close");
    expect(close).toEqual({ ok: false, error: "Command plugin:window|close not allowed by ACL" });
    const unknown = await app.invoke("no_such_command");
    expect(unknown).toEqual({ ok: false, error: "Command no_such_command not found" });
  });

  it("round-trips an event with awkward text intact, and stops after unlisten", async () => {
    const payload = 'quote " and </script> and \u2028 line';
    const result = await app.executeAsync<{ first: unknown[]; after: unknown[] }>(
      `const [payload, done] = arguments;
       const ipc = window.__QUVO_IPC__;
       const seen = [];
       const handler = ipc.transformCallback((e) => seen.push(e.payload));
       // Events reach the page in the order they were emitted: once a later marker arrives, an
       // earlier emission that was going to arrive has.
       let marked = () => {};
       const marker = ipc.transformCallback(() => marked());
       const emitThenMark = async (event) => {
         const arrived = new Promise((resolve) => { marked = resolve; });
         await ipc.invoke("plugin:event|emit", event);
         await ipc.invoke("plugin:event|emit", { event: "e2e-echo-mark", payload: null });
         await arrived;
       };
       (async () => {
         await ipc.invoke("plugin:event|listen", { event: "e2e-echo-mark", target: { kind: "Any" }, handler: marker });
         const eventId = await ipc.invoke("plugin:event|listen", { event: "e2e-echo", target: { kind: "Any" }, handler });
         await emitThenMark({ event: "e2e-echo", payload });
         const first = seen.slice();
         await ipc.invoke("plugin:event|unlisten", { event: "e2e-echo", eventId });
         await emitThenMark({ event: "e2e-echo", payload: "late" });
         done({ first, after: seen.slice(first.length) });
       })().catch((e) => done({ first: [String(e)], after: [] }));`,
      payload,
    );
    expect(result.first).toEqual([payload]);
    expect(result.after).toEqual([]);
  });

  it("forgets the listeners of a page that was reloaded, and serves the new page's own", async () => {
    // The old page listens with a callback id the new page is bound to hand out again.
    const oldHandler = await app.executeAsync<number>(
      `const done = arguments[0];
       const ipc = window.__QUVO_IPC__;
       for (let i = 0; i < 20; i++) ipc.transformCallback(() => {});
       const handler = ipc.transformCallback(() => {});
       ipc.invoke("plugin:event|listen", { event: "e2e-before-reload", target: { kind: "Any" }, handler })
         .then(() => done(handler), (e) => done(String(e)));`,
    );
    expect(typeof oldHandler).toBe("number");
    await reload(app, "window.__QUVO_IPC__");
    const result = await app.executeAsync<{ stale: unknown[]; fresh: unknown[]; covered: boolean }>(
      `const [oldHandler, done] = arguments;
       const ipc = window.__QUVO_IPC__;
       const stale = [];
       const fresh = [];
       let last = 0;
       for (let i = 0; i < 100; i++) last = ipc.transformCallback((e) => stale.push(e.event));
       let arrived = () => {};
       const freshArrived = new Promise((resolve) => { arrived = resolve; });
       const handler = ipc.transformCallback((e) => { fresh.push(e.payload); arrived(); });
       (async () => {
         await ipc.invoke("plugin:event|listen", { event: "e2e-after-reload", target: { kind: "Any" }, handler });
         await ipc.invoke("plugin:event|emit", { event: "e2e-before-reload", payload: 1 });
         await ipc.invoke("plugin:event|emit", { event: "e2e-after-reload", payload: 2 });
         // Delivered in order: the old page's event, were it delivered, came before the new one's.
         await freshArrived;
         done({ stale, fresh, covered: last >= oldHandler });
       })().catch((e) => done({ stale: [String(e)], fresh: [], covered: false }));`,
      oldHandler,
    );
    expect(result.covered).toBe(true);
    expect(result.stale).toEqual([]);
    expect(result.fresh).toEqual([2]);
    // What the new page listens for at its start is kept. Its listener is set up by a component after
    // the first render, at a moment the page does not announce, so the emission repeats until followed.
    // The sign-in page is a route that stays where it is; an unknown path would turn back to talk.
    await app.waitFor(async () => {
      if (await app.execute<boolean>("return location.pathname === '/signin'")) return true;
      await app.invoke("plugin:event|emit", { event: "quvo://navigate", payload: "/signin" });
      return false;
    }, "the page to follow quvo://navigate");
  });

  it("takes a command's name whole, also past a NUL character", async () => {
    const answer = await app.invoke("get_capture_status\u0000tail");
    expect(answer).toEqual({ ok: false, error: "Command get_capture_status\u0000tail not found" });
  });

  // The bridge's page half takes what it calls at document start: built-ins the page replaces later
  // never meet the bridge's door (a message port), what crosses it, or a pending call or callback.
  it.each([
    ["dispatchEvent of EventTarget", "EventTarget.prototype", "dispatchEvent", "value"],
    ["addEventListener of EventTarget", "EventTarget.prototype", "addEventListener", "value"],
    ["removeEventListener of EventTarget", "EventTarget.prototype", "removeEventListener", "value"],
    ["the data of MessageEvent", "MessageEvent.prototype", "data", "get"],
    ["the lastEventId of MessageEvent", "MessageEvent.prototype", "lastEventId", "get"],
    ["the MessageEvent constructor", "window", "MessageEvent", "value"],
    ["get of Map", "Map.prototype", "get", "value"],
    ["set of Map", "Map.prototype", "set", "value"],
  ])("keeps the bridge's door from page script that replaces %s", async (_what, holder, key, part) => {
    const outcome = await app.executeAsync<{ seen: number; answer: unknown }>(
      `const [holder, key, part, done] = [${holder}, ...arguments];
       const had = Object.getOwnPropertyDescriptor(holder, key);
       const original = had[part];
       const targetOf = Object.getOwnPropertyDescriptor(Event.prototype, "target").get;
       // The door, an event crossing it, or a pending call or callback of the bridge's.
       const isBridges = (value) =>
         value instanceof MessagePort ||
         (value instanceof Event && targetOf.call(value) instanceof MessagePort) ||
         (typeof value === "object" && value !== null && Object.getPrototypeOf(value) === null && ("resolve" in value || "fn" in value));
       let seen = 0;
       const spy = function (...args) {
         const result = new.target ? Reflect.construct(original, args, new.target) : original.apply(this, args);
         if ([this, ...args, result].some(isBridges)) seen++;
         return result;
       };
       Object.defineProperty(holder, key, { ...had, [part]: spy });
       const restore = () => Object.defineProperty(holder, key, had);
       const ipc = window.__QUVO_IPC__;
       const handler = ipc.transformCallback(() => {}, true);
       ipc.invoke("plugin:event|listen", { event: "e2e-replaced", target: { kind: "Any" }, handler })
         .then(() => ipc.invoke("plugin:event|emit", { event: "e2e-replaced", payload: 1 }))
         .then(() => ipc.invoke("get_capture_status"))
         .then(
           (value) => { ipc.unregisterCallback(handler); restore(); done({ seen, answer: value }); },
           (error) => { restore(); done({ seen, answer: "failed: " + error }); });`,
      key,
      part,
    );
    expect(outcome).toEqual({ seen: 0, answer: "idle" });
  });

  it("sends a command name cut inside a character with U+FFFD in its place", async () => {
    // Made inside the page: the driver's own JSON would mend the text on its way in.
    const error = await app.executeAsync<string>(
      `const done = arguments[0];
       window.__QUVO_IPC__.invoke("get_capture_status" + String.fromCharCode(0xd800)).then(
         () => done("answered"),
         (error) => done(Array.from(String(error), (c) => c.charCodeAt(0).toString(16)).join(" ")));`,
    );
    const codes = (text: string): string => Array.from(text, (c) => c.charCodeAt(0).toString(16)).join(" ");
    expect(error).toBe(codes("Command get_capture_status\ufffd not found"));
  });

  // Frames of the page's own making would share its origin without the bridge's guard around them.
  it("never loads a srcdoc, data: or blob: frame", async () => {
    await app.execute(
      `const html = "<p>frame body</p><script>parent.postMessage('loaded', '*')</script>";
       window.e2eFrameMessages = [];
       window.addEventListener("message", (event) => window.e2eFrameMessages.push(String(event.data)));
       window.e2eFrames = [
         (frame) => { frame.srcdoc = html; },
         (frame) => { frame.src = "data:text/html," + encodeURIComponent(html); },
         (frame) => { frame.src = URL.createObjectURL(new Blob([html], { type: "text/html" })); },
       ].map((fill) => {
         const frame = document.createElement("iframe");
         fill(frame);
         document.body.appendChild(frame);
         return frame;
       });
       return true;`,
    );
    const loaded = () =>
      app.execute<string[]>(
        `const shown = window.e2eFrames.filter((frame) => {
           try { return (frame.contentDocument?.body?.textContent ?? "").includes("frame body"); }
           catch { return false; }
         });
         return [...window.e2eFrameMessages, ...shown.map((frame) => "shown: " + frame.outerHTML.slice(0, 40))];`,
      );
    try {
      await expectToHold(async () => (await loaded()).length === 0, "no frame of the page's own making loaded", 2_000);
    } finally {
      await app.execute("window.e2eFrames.forEach((frame) => frame.remove()); return true;");
    }
  });

  // The shell's message handler and the launch secret live in the bridge's own script world.
  it("gives page script no message handler to post to around the bridge", async () => {
    expect(await app.execute("return [typeof window.webkit, typeof window.webkit?.messageHandlers?.quvoIpc]")).toEqual([
      "undefined",
      "undefined",
    ]);
  });

  it("runs nothing for a main frame that does not show our origin, even with the launch secret", async () => {
    // about:blank is the one other page the window may show; it still gets the injected bridge.
    await app.navigate("about:blank");
    try {
      expect(await app.execute("return [location.href, typeof window.__QUVO_IPC__]")).toEqual(["about:blank", "object"]);
      expect(await app.invoke("get_capture_status")).toEqual({
        ok: false,
        error: "Command get_capture_status not allowed by ACL",
      });
      expect(await app.invoke("plugin:event|emit", { event: "e2e-blank", payload: 1 })).toEqual({
        ok: false,
        error: "Command plugin:event|emit not allowed by ACL",
      });
    } finally {
      await app.navigate("quvo-app://localhost/");
    }
    expect(await app.invoke("get_capture_status")).toEqual({ ok: true, value: "idle" });
  });
});

describe("automation", () => {
  // The app starts and stays up, but the driver never gets hold of it; the test program started with
  // the flag has a session within a few seconds.
  it.each([
    ["the test program started without --automation", { automation: false }],
    ["the shipped program, even when started with --automation", { binary: shippedAppBinary }],
  ])("is off in %s", async (_case, options) => {
    await expect(AppSession.start({ ...options, sessionLimitMs: 15_000 })).rejects.toThrow(
      /cannot start the app under WebKitWebDriver \(the app was running\): .*timeout/i,
    );
  });
});

describe("the app's storage", () => {
  it("keeps local storage across a restart", async () => {
    const home = makeHome("home");
    try {
      const first = await launchApp({ home });
      await first.execute("localStorage.setItem('e2e_probe', 'kept'); return true;");
      await first.stop();
      const second = await launchApp({ home });
      expect(await second.execute("return localStorage.getItem('e2e_probe')")).toBe("kept");
      await second.stop();
    } finally {
      await removeHome(home);
    }
  });
});
