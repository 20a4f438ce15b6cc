// The application's own commands inside the real app: exact names, inline answers, argument
// decoding, and the system tool `open` through a folder of fake tools that record their argv.
import {
  chmodSync,
  linkSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  symlinkSync,
  truncateSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { residentKiB } from "../../bench/processes";
import { pickFile } from "../drive/desktopWindows";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import type { AppSession } from "../drive/webDriver";

// Each call of the fake `open` leaves one file holding its arguments, NUL-separated.
const recordingOpen = `#!/bin/sh
calls="\${0%/*}/calls"
/bin/mkdir -p "$calls"
record="$calls/$(/bin/date +%s%N)-$$"
printf '%s\\0' "$@" > "$record.part" && /bin/mv "$record.part" "$record"
`;

function recordedCalls(tools: string): string[][] {
  const folder = path.join(tools, "calls");
  let names: string[] = [];
  try {
    names = readdirSync(folder).filter((name) => !name.endsWith(".part"));
  } catch {
    return [];
  }
  return names
    .map((name) => readFileSync(path.join(folder, name), "utf8").split("\0").slice(0, -1))
    .sort();
}

describe("the app's own commands", () => {
  let app: AppSession;
  let folder: string;
  let tools: string;
  // The app's home, with credentials planted beside the files the tests pick: `read_text_file` reads
  // only what was picked in the open dialog.
  let home: string;

  beforeAll(async () => {
    folder = mkdtempSync(path.join(tmpdir(), "quvo-commands-"));
    tools = path.join(folder, "tools");
    home = path.join(folder, "home");
    mkdirSync(tools);
    mkdirSync(home);
    mkdirSync(path.join(home, ".ssh"));
    writeFileSync(path.join(home, ".ssh", "id_rsa"), "-----BEGIN OPENSSH PRIVATE KEY-----\n");
    writeFileSync(path.join(home, ".netrc"), "machine example.com login ana password hunter2\n");
    mkdirSync(path.join(home, "picked"));
    writeFileSync(path.join(home, "picked.txt"), "picked");
    writeFileSync(path.join(tools, "open"), recordingOpen);
    chmodSync(path.join(tools, "open"), 0o755);
    app = await launchApp({ env: { QUVO_TOOLS_DIR: tools }, home });
  });
  afterAll(async () => {
    await app?.stop();
    rmSync(folder, { recursive: true, force: true });
  });

  it("answers the capture status idle before any capture", async () => {
    expect(await app.invoke("get_capture_status")).toEqual({ ok: true, value: "idle" });
  });

  it("reads the first 8000 characters of a file picked in the dialog, counting characters and not bytes", async () => {
    const plain = path.join(home, "plain.txt");
    writeFileSync(plain, "a".repeat(9_990) + "0123456789");
    expect(await pickFile(app, plain)).toBe(plain);
    const plainAnswer = await app.invoke("read_text_file", { path: plain });
    expect(plainAnswer.ok).toBe(true);
    expect(plainAnswer.value).toBe("a".repeat(8000));

    const accented = path.join(home, "accented.txt");
    writeFileSync(accented, "é✓".repeat(5000));
    expect(await pickFile(app, accented)).toBe(accented);
    const accentedAnswer = await app.invoke("read_text_file", { path: accented });
    expect(accentedAnswer.ok).toBe(true);
    expect([...(accentedAnswer.value as string)]).toHaveLength(8000);
    expect(accentedAnswer.value).toBe("é✓".repeat(4000));
  });

  it("answers the system's text for a picked file removed since", async () => {
    const gone = path.join(home, "gone.txt");
    writeFileSync(gone, "soon gone");
    expect(await pickFile(app, gone)).toBe(gone);
    rmSync(gone);
    const missing = await app.invoke("read_text_file", { path: gone });
    expect(missing).toEqual({ ok: false, error: "No such file or directory (os error 2)" });
  });

  it("reads the file picked beside the planted credentials", async () => {
    const picked = path.join(home, "picked.txt");
    expect(await pickFile(app, picked)).toBe(picked);
    expect(await app.invoke("read_text_file", { path: picked })).toEqual({ ok: true, value: "picked" });
  });

  // What hostile page script tried: the user's lasting credentials and the system's files, by every
  // spelling. A file picked beside them reads; none of them does.
  it.each([
    ["an SSH private key", () => path.join(home, ".ssh", "id_rsa")],
    ["the .netrc", () => path.join(home, ".netrc")],
    ["cloud credentials that do not exist", () => path.join(home, ".aws", "credentials")],
    ["a file outside the home folder", () => "/etc/passwd"],
    ["the process's environment", () => "/proc/self/environ"],
    ["an endless device", () => "/dev/zero"],
    ["the key through the root link of /proc", () => `/proc/self/root${path.join(home, ".ssh", "id_rsa")}`],
    ["the key from the picked file's folder", () => path.join(home, "picked", "..", ".ssh", "id_rsa")],
    ["a link from the home folder to the environment", () => linkedFromHome("environ", "/proc/self/environ")],
    ["a link from the home folder to the key", () => linkedFromHome("key-link", path.join(home, ".ssh", "id_rsa"))],
    ["a hard link to the key", () => hardLinkedFromHome("key-hard-link", path.join(home, ".ssh", "id_rsa"))],
    ["the picked file's path with a NUL and more after it", () => `${path.join(home, "picked.txt")}\0/../.netrc`],
  ])("refuses to read %s", async (_name, target) => {
    expect(await app.invoke("read_text_file", { path: target() })).toEqual({
      ok: false,
      error: "Permission denied (os error 13)",
    });
  });

  function linkedFromHome(name: string, target: string): string {
    const link = path.join(home, name);
    symlinkSync(target, link);
    return link;
  }

  function hardLinkedFromHome(name: string, target: string): string {
    const link = path.join(home, name);
    linkSync(target, link);
    return link;
  }

  // 300 MB that take no disk, picked: the command and the file service each read only its start,
  // and the shell grows by far less than the file.
  it("cuts a picked 300 MB file without holding it", async () => {
    const huge = path.join(home, "huge.txt");
    writeFileSync(huge, "start of a huge file ");
    truncateSync(huge, 300 * 1024 * 1024);
    expect(await pickFile(app, huge)).toBe(huge);
    const shell = app.shellPid();
    const before = residentKiB(shell);

    const text = await app.invoke("read_text_file", { path: huge });
    expect(text.ok).toBe(true);
    expect(text.value).toBe("start of a huge file " + "\0".repeat(8000 - 21));
    const bytes = await app.invoke("plugin:fs|read_text_file", { path: huge, options: { maxBytes: 32_000 } });
    expect(bytes.ok).toBe(true);
    expect((bytes.value as number[]).length).toBe(32_000);

    expect(residentKiB(shell) - before).toBeLessThan(64 * 1024);
  });

  it("answers the active window as two texts, the second empty", async () => {
    const answer = await app.invoke("get_active_window");
    expect(answer.ok).toBe(true);
    expect(Array.isArray(answer.value)).toBe(true);
    const pair = answer.value as unknown[];
    expect(pair).toHaveLength(2);
    expect(typeof pair[0]).toBe("string");
    expect(pair[1]).toBe("");
  });

  it("answers the focused text as a text", async () => {
    const answer = await app.invoke("get_focused_text");
    expect(answer.ok).toBe(true);
    expect(typeof answer.value).toBe("string");
  });

  it("refuses an unsigned number sent as a string before the task runs", async () => {
    expect(await app.invoke("read_email", { count: "10" })).toEqual({
      ok: false,
      error: 'invalid args `count` for command `read_email`: invalid type: string "10", expected u32',
    });
    expect(await app.invoke("get_calendar_events", { days: 1.5 })).toEqual({
      ok: false,
      error: "invalid args `days` for command `get_calendar_events`: invalid type: floating point `1.5`, expected u32",
    });
  });

  it("knows its commands only by their exact names", async () => {
    for (const name of ["Get_capture_status", "get_capture_status ", "get_capture_statu", "read_text_files"]) {
      expect(await app.invoke(name)).toEqual({ ok: false, error: `Command ${name} not found` });
    }
  });

  it("opens only outside addresses and the settings panes with `open`, each as one argument", async () => {
    for (const url of ["https://quvo.app/a b?x=1&y='2'", "file:///etc/passwd", "javascript:alert(1)", "mailto:sam@example.com"]) {
      expect(await app.invoke("open_url", { url })).toEqual({ ok: true, value: null });
    }
    expect(await app.invoke("open_mic_settings")).toEqual({ ok: true, value: null });
    expect(await app.invoke("open_screen_recording_settings")).toEqual({ ok: true, value: null });
    const expected = [
      ["https://quvo.app/a b?x=1&y='2'"],
      ["mailto:sam@example.com"],
      ["x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone"],
      ["x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture"],
    ].sort();
    await app.waitFor(async () => recordedCalls(tools).length >= expected.length, "the fake open to record");
    await expectToHold(() => recordedCalls(tools).length === expected.length, "no call more", 300);
    expect(recordedCalls(tools)).toEqual(expected);
  });

  it("keeps the device plugins behind the permission table", async () => {
    const key = "plugin:messages|open_message_compose";
    expect(await app.invoke(key, { to: "+15550100", body: "hi" })).toEqual({ ok: false, error: `Command ${key} not allowed by ACL` });
    expect(await app.invoke("plugin:passkeys|passkey_is_available")).toEqual({
      ok: false,
      error: "Command plugin:passkeys|passkey_is_available not allowed by ACL",
    });
  });
});
