// A file attached to the next message: picked in the desktop's dialog and read by the shell, cut to
// 8,000 characters without breaking one, and decoded even when it is not UTF-8.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { decodeFileBytes, fileContextOf, fileNameOfPath, kFileCharacters, pickNativeFile, readBrowserFile } from "./attachedFile";

let bridge: FakeBridge;
beforeEach(() => {
  bridge = installFakeBridge();
});
afterEach(() => bridge.uninstall());

describe("the file's text", () => {
  it("keeps the first 8,000 characters of a longer file", () => {
    const text = "x".repeat(9_000);
    expect(fileContextOf("long.txt", text)).toEqual({ name: "long.txt", content: "x".repeat(kFileCharacters) });
  });

  it("never cuts between the halves of a character outside the basic plane", () => {
    const { content } = fileContextOf("emoji.md", `${"a".repeat(kFileCharacters - 1)}😀tail`);
    expect(content).not.toMatch(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])/);
    expect(content.endsWith("😀")).toBe(true);
  });

  it("decodes bytes that are not UTF-8 with replacement characters and keeps the rest", () => {
    const bytes = new Uint8Array([0x6f, 0x6b, 0x20, 0xff, 0xfe, 0x20, 0xc3, 0xa9]);
    expect(decodeFileBytes(bytes)).toBe("ok \uFFFD\uFFFD é");
  });

  it.each([
    ["/home/ana/notes/plan.md", "plan.md"],
    ["C:\\Users\\ana\\todo.txt", "todo.txt"],
    ["plain.csv", "plain.csv"],
  ])("names %s as %s", (path, name) => {
    expect(fileNameOfPath(path)).toBe(name);
  });

  // The shell answers only the file's start: whatever character its last bytes cut, the kept
  // characters are whole and the same as in the whole file.
  it.each([
    ["one byte", "a"],
    ["two bytes", "é"],
    ["three bytes", "€"],
    ["four bytes", "😀"],
    ["mixed", "a€😀é"],
  ])("keeps 8,000 whole characters of a start cut inside a character (%s)", (_label, piece) => {
    const whole = new TextEncoder().encode(piece.repeat(kFileCharacters * 2));
    const start = whole.slice(0, kFileCharacters * 4);
    expect(fileContextOf("cut.txt", decodeFileBytes(start))).toEqual(fileContextOf("cut.txt", decodeFileBytes(whole)));
  });

  it("keeps 8,000 characters of a start made of bytes that are not UTF-8", () => {
    const start = new Uint8Array(kFileCharacters * 4).fill(0xff);
    expect([...fileContextOf("bad.bin", decodeFileBytes(start)).content]).toHaveLength(kFileCharacters);
  });

  it("reads a browser's file the same way", async () => {
    const file = Object.assign(new Blob([new Uint8Array([0x68, 0x69, 0xff])]), { name: "hi.txt" });
    expect(await readBrowserFile(file)).toEqual({ name: "hi.txt", content: "hi\uFFFD" });
  });
});

describe("picking in the desktop's dialog", () => {
  it("asks for one text file and reads the picked one's bytes", async () => {
    bridge.handle("plugin:dialog|open", () => "/home/ana/notes/plan.md");
    bridge.handle("plugin:fs|read_text_file", () => Array.from(new TextEncoder().encode(`# Plan\n${"y".repeat(9_000)}`)));
    const file = await pickNativeFile();
    expect(file?.name).toBe("plan.md");
    expect([...(file?.content ?? "")]).toHaveLength(kFileCharacters);
    expect(file?.content.startsWith("# Plan\n")).toBe(true);
    const [open, read] = bridge.calls.filter((call) => call.cmd.startsWith("plugin:dialog") || call.cmd.startsWith("plugin:fs"));
    expect(open?.args).toEqual({
      options: {
        multiple: false,
        filters: [{ name: "Text", extensions: ["txt", "md", "csv", "json", "py", "js", "ts", "html", "css", "xml"] }],
      },
    });
    expect(read).toEqual({ cmd: "plugin:fs|read_text_file", args: { path: "/home/ana/notes/plan.md", options: { maxBytes: 32_000 } } });
  });

  it("answers nothing and reads nothing when the user cancels", async () => {
    bridge.handle("plugin:dialog|open", () => null);
    expect(await pickNativeFile()).toBeNull();
    expect(bridge.calls.some((call) => call.cmd === "plugin:fs|read_text_file")).toBe(false);
  });
});
