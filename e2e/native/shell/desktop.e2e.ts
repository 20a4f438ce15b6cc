// The real app on the desktop: Alt+Space and the menu keys pressed with xdotool, the tray read and
// clicked over the session bus as a panel would, the clipboard filled by xclip and replies
// arriving at a stand-in notification server.
import { execFile, spawn, type ChildProcess } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { makeHome, removeHome } from "../drive/appHome";
import { expectToHold } from "../drive/holds";
import { kAppUnderTest, launchApp } from "../drive/launchApp";
import { appBinary, appEnvironment, type AppSession } from "../drive/webDriver";

const run = promisify(execFile);
const notificationServer = path.join(path.dirname(appBinary), "fake_notification_server");
const trayPath = "/org/ayatana/NotificationItem/quvo_tray";
const menuPath = `${trayPath}/Menu`;

interface Seen {
  event: string;
  payload: unknown;
}

interface TrayRow {
  id: number;
  label: string;
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function gdbus(...args: string[]): Promise<string> {
  const { stdout } = await run("gdbus", ["call", "--session", ...args]);
  return stdout;
}

/** The bus name that publishes the tray icon: the app's. */
async function trayOwner(): Promise<string | undefined> {
  const names = await gdbus("--dest", "org.freedesktop.DBus", "--object-path", "/", "--method", "org.freedesktop.DBus.ListNames");
  for (const name of names.match(/':[0-9.]+'/g) ?? []) {
    const unique = name.slice(1, -1);
    try {
      const { stdout } = await run("gdbus", ["introspect", "--session", "--dest", unique, "--object-path", trayPath]);
      if (stdout.includes("org.kde.StatusNotifierItem")) return unique;
    } catch {
      // not the app, or gone
    }
  }
  return undefined;
}

async function trayRows(owner: string): Promise<TrayRow[]> {
  const layout = await gdbus(
    "--dest", owner, "--object-path", menuPath, "--method", "com.canonical.dbusmenu.GetLayout", "--", "0", "-1", "@as []",
  );
  return [...layout.matchAll(/<\((\d+), \{([^}]*)\}/g)].map(([, id = "", properties = ""]) => ({
    id: Number(id),
    label: /'label': <'([^']*)'>/.exec(properties)?.[1] ?? (properties.includes("separator") ? "---" : ""),
  }));
}

async function trayTitle(owner: string): Promise<string> {
  const answer = await gdbus(
    "--dest", owner, "--object-path", trayPath, "--method", "org.freedesktop.DBus.Properties.Get",
    "org.kde.StatusNotifierItem", "Title",
  );
  return /<'(.*)'>/.exec(answer)?.[1] ?? "";
}

async function clickRow(owner: string, label: string): Promise<void> {
  const row = (await trayRows(owner)).find((r) => r.label === label);
  if (!row) throw new Error(`no tray row labelled ${label}`);
  await gdbus("--dest", owner, "--object-path", menuPath, "--method", "com.canonical.dbusmenu.Event", "--", String(row.id), "clicked", "<0>", "0");
}

/** The one click a panel hands an indicator: its secondary activation. */
async function clickIcon(owner: string): Promise<void> {
  await gdbus("--dest", owner, "--object-path", trayPath, "--method", "org.kde.StatusNotifierItem.SecondaryActivate", "0", "0");
}

async function isWindowShown(): Promise<boolean> {
  try {
    const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--name", "^Quvo$"]);
    return stdout.trim().length > 0;
  } catch {
    return false;
  }
}

async function copyText(text: string): Promise<void> {
  await new Promise<void>((resolve, reject) => {
    const xclip = spawn("xclip", ["-selection", "clipboard"], { stdio: ["pipe", "ignore", "ignore"] });
    xclip.on("error", reject);
    xclip.on("exit", () => resolve());
    xclip.stdin.end(text);
  });
}

describe("the app on the desktop", () => {
  let app: AppSession;
  let owner: string;
  let server: ChildProcess;
  let recordDir: string;
  let record: string;

  const seen = () => app.execute<Seen[]>("return window.__desktopSeen.slice()");
  const seenOf = async (event: string) => (await seen()).filter((s) => s.event === event);
  const emitFromPage = (event: string, payload: unknown) => app.invoke("plugin:event|emit", { event, payload });
  const notifications = (): { summary: string; body: string }[] =>
    existsSync(record)
      ? readFileSync(record, "utf8").trim().split("\n").filter(Boolean).map((line) => JSON.parse(line) as { summary: string; body: string })
      : [];
  const hideFromTray = async () => {
    await clickIcon(owner);
    await app.waitFor(async () => !(await isWindowShown()), "the window to hide");
  };

  beforeAll(async () => {
    recordDir = mkdtempSync(path.join(tmpdir(), "quvo-e2e-notify-"));
    record = path.join(recordDir, "notifications.jsonl");
    server = spawn(notificationServer, [record], { stdio: "ignore" });
    app = await launchApp();
    owner = await app.waitFor(trayOwner, "the tray icon on the session bus");
    await app.waitFor(isWindowShown, "the window after app-ready");
    await app.executeAsync(
      `const done = arguments[0];
       const ipc = window.__QUVO_IPC__;
       window.__desktopSeen = [];
       Promise.all(["quvo://toggle", "quvo://navigate", "quvo://clipboard"].map((event) =>
         ipc.invoke("plugin:event|listen", {
           event, target: { kind: "Any" },
           handler: ipc.transformCallback((e) => window.__desktopSeen.push({ event, payload: e.payload })),
         }))).then(() => done(true), (e) => done(String(e)));`,
    );
  });

  afterAll(async () => {
    await app?.stop();
    server?.kill();
    rmSync(recordDir, { recursive: true, force: true });
  });

  it("shows the tray menu in order with the tooltip as the indicator's title", async () => {
    expect((await trayRows(owner)).map((r) => r.label)).toEqual(["Open Quvo", "---", "Start Listening", "---", "Quit Quvo"]);
    expect(await trayTitle(owner)).toBe("Quvo");
  });

  it("Alt+Space shows the hidden window and toggles, and only toggles while it is shown", async () => {
    await hideFromTray();
    const before = (await seenOf("quvo://toggle")).length;
    await run("xdotool", ["key", "alt+space"]);
    await app.waitFor(isWindowShown, "Alt+Space to show the window");
    await app.waitFor(async () => (await seenOf("quvo://toggle")).length === before + 1, "the toggle");

    await run("xdotool", ["key", "alt+space"]);
    await app.waitFor(async () => (await seenOf("quvo://toggle")).length === before + 2, "the second toggle");
    expect(await isWindowShown()).toBe(true);
    expect((await seenOf("quvo://toggle")).at(-1)?.payload).toBeNull();
  });

  it("Ctrl+2, once Alt+Space has given the page the keyboard, emits quvo://navigate with /profile", async () => {
    await hideFromTray();
    await run("xdotool", ["key", "alt+space"]);
    await app.waitFor(isWindowShown, "the window");
    await app.waitFor(() => app.execute<boolean>("return document.hasFocus()"), "the page to have the keyboard");
    await run("xdotool", ["key", "ctrl+2"]);
    await app.waitFor(async () => (await seenOf("quvo://navigate")).length > 0, "quvo://navigate");
    expect(await seenOf("quvo://navigate")).toEqual([{ event: "quvo://navigate", payload: "/profile" }]);
  });

  it("the page's voice state relabels the listen row and the tray text, and idle restores both", async () => {
    await emitFromPage("quvo://voice-state", "listening");
    await app.waitFor(async () => (await trayRows(owner)).some((r) => r.label === "Stop Listening"), "Stop Listening");
    expect(await trayTitle(owner)).toBe("Quvo \u2014 listening");

    await emitFromPage("quvo://voice-state", "idle");
    await app.waitFor(async () => (await trayRows(owner)).some((r) => r.label === "Start Listening"), "Start Listening");
    expect(await trayTitle(owner)).toBe("Quvo");
  });

  it("tray rows present the window: listen toggles", async () => {
    await hideFromTray();
    const before = (await seenOf("quvo://toggle")).length;
    await clickRow(owner, "Start Listening");
    await app.waitFor(isWindowShown, "the listen row to present the window");
    await app.waitFor(async () => (await seenOf("quvo://toggle")).length === before + 1, "the toggle");

    await hideFromTray();
    await clickRow(owner, "Open Quvo");
    await app.waitFor(isWindowShown, "the open row to present the window");
  });

  it("a copied text reaches the page once, and the same text copied again reports nothing", async () => {
    const text = `copied at ${Date.now()}: "quotes" & caf\u00e9`;
    await copyText(text);
    await app.waitFor(async () => (await seenOf("quvo://clipboard")).some((s) => s.payload === text), "quvo://clipboard", 8_000);
    await copyText(text);
    await expectToHold(async () => (await seenOf("quvo://clipboard")).filter((s) => s.payload === text).length === 1, "one report of the text", 4_500);
  });

  it("a reply becomes a notification only while the window is hidden, cut characters included", async () => {
    await emitFromPage("quvo://response", "seen while visible");
    await expectToHold(() => notifications().length === 0, "no notification while visible", 500);

    await hideFromTray();
    // Cut by UTF-16 units, as a page cuts a reply to its first 120 characters, the text can end
    // inside a surrogate pair. It is made inside the page, where such a text lives.
    const emitted = await app.executeAsync<unknown>(
      `const done = arguments[0];
       const reply = 'Line one\\n"quoted" <b>x</b> \u{1f600} and cut ' + "\u{1f600}".slice(0, 1);
       window.__QUVO_IPC__.invoke("plugin:event|emit", { event: "quvo://response", payload: reply })
         .then((value) => done({ ok: true, value }), (error) => done({ ok: false, error }));`,
    );
    expect(emitted).toEqual({ ok: true, value: null });
    await app.waitFor(async () => notifications().length === 1, "the notification");
    expect(notifications()[0]).toMatchObject({
      summary: "Quvo",
      body: "Line one\n&quot;quoted&quot; &lt;b&gt;x&lt;/b&gt; \u{1f600} and cut \ufffd",
    });
  });
});

describe("the tray's Quit", () => {
  it("ends the process with status 0", async () => {
    const home = makeHome("quit");
    const quvo = spawn(kAppUnderTest.binary, [], { env: { ...process.env, ...appEnvironment(home) }, stdio: "ignore" });
    const exited = new Promise<number | null>((resolve) => quvo.on("exit", (code) => resolve(code)));
    try {
      const owner = await waitForTray();
      await clickRow(owner, "Quit Quvo");
      expect(await exited).toBe(0);
    } finally {
      quvo.kill();
      await removeHome(home);
    }
  });
});

async function waitForTray(): Promise<string> {
  const end = Date.now() + 20_000;
  while (Date.now() < end) {
    const owner = await trayOwner();
    if (owner) return owner;
    await sleep(200);
  }
  throw new Error("the tray icon never appeared on the session bus");
}

// Holds Alt+Space on the display as a desktop's window menu does (with and without Caps and Num Lock),
// through libX11 as any X client would, until its standard input closes.
const kHoldAltSpace = String.raw`
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
display = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(display)
space = x.XKeysymToKeycode(display, 0x20)
for mods in (8, 8 | 2, 8 | 16, 8 | 2 | 16):
    x.XGrabKey(display, space, mods, root, 1, 1, 1)
x.XSync(display, 0)
print("held", flush=True)
sys.stdin.read()
`;

describe("Alt+Space held by another program", () => {
  let holder: ChildProcess;
  let app: AppSession;

  beforeAll(async () => {
    holder = spawn("python3", ["-c", kHoldAltSpace], { stdio: ["pipe", "pipe", "inherit"] });
    await new Promise<void>((resolve, reject) => {
      holder.stdout?.on("data", (chunk: Buffer) => chunk.toString().includes("held") && resolve());
      holder.on("exit", (code) => reject(new Error(`the key holder ended with ${code}`)));
    });
    app = await launchApp();
  }, 90_000);

  afterAll(async () => {
    await app?.stop();
    holder?.stdin?.end();
    holder?.kill();
  });

  it("starts without the shortcut, says so once, and still listens from the tray", async () => {
    await app.waitFor(isWindowShown, "the window after app-ready");
    expect(app.log.filter((line) => line.includes("cannot register the global shortcut Alt+Space"))).toHaveLength(1);
    expect(app.log.find((line) => line.startsWith("[shortcut]"))).toContain("starting without it");
    await app.executeAsync(
      `const done = arguments[0];
       const ipc = window.__QUVO_IPC__;
       window.__toggles = 0;
       ipc.invoke("plugin:event|listen", { event: "quvo://toggle", target: { kind: "Any" },
         handler: ipc.transformCallback(() => { window.__toggles += 1; }) }).then(() => done(true), (e) => done(String(e)));`,
    );
    const owner = await app.waitFor(trayOwner, "the tray icon on the session bus");
    await clickRow(owner, "Start Listening");
    await app.waitFor(() => app.execute<boolean>("return window.__toggles === 1"), "the tray's toggle");
  });
});
