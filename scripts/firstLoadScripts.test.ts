// @vitest-environment node
// The first load's chunks read from a built folder: what index.html names, what those import
// statically, the largest first part of a locale table; never a dynamic import or a table's rest.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { firstLoadChunks, totalBytes } from "./firstLoadScripts";

let dist = "";

function builtFolder(files: Record<string, string>): string {
  dist = mkdtempSync(path.join(tmpdir(), "quvo-first-load-"));
  mkdirSync(path.join(dist, "assets"));
  for (const [name, text] of Object.entries(files)) writeFileSync(path.join(dist, name), text);
  return dist;
}

afterEach(() => rmSync(dist, { recursive: true, force: true }));

const html = `<!doctype html><head>
  <script type="module" crossorigin src="/assets/index-a.js"></script>
  <link rel="modulepreload" crossorigin href="/assets/react-b.js">
  <link rel="stylesheet" href="/assets/index-c.css">
  <script src="https://example.invalid/outside.js"></script>
</head>`;

describe("firstLoadChunks", () => {
  it("follows static imports and re-exports, leaves dynamic imports and the other table parts out", () => {
    const entry = `import{a as b}from"./shared-d.js";import"./effects-e.js";const p=()=>import("./page-f.js");`;
    const react = `export{x}from"./shared-d.js";`;
    const folder = builtFolder({
      "index.html": html,
      "assets/index-a.js": entry,
      "assets/react-b.js": react,
      "assets/shared-d.js": "x".repeat(100),
      "assets/effects-e.js": "y".repeat(10),
      "assets/page-f.js": "z".repeat(5000),
      "assets/index-c.css": "w".repeat(5000),
      "assets/locale-en-first-g.js": "t".repeat(30),
      "assets/locale-hi-first-h.js": "t".repeat(70),
      "assets/locale-hi-rest-i.js": "t".repeat(9000),
    });
    const chunks = firstLoadChunks(folder);
    expect(chunks.map((chunk) => chunk.file).sort()).toEqual(
      ["assets/effects-e.js", "assets/index-a.js", "assets/locale-hi-first-h.js", "assets/react-b.js", "assets/shared-d.js"].sort(),
    );
    expect(chunks[0]).toEqual({ file: "assets/shared-d.js", bytes: 100 });
    expect(totalBytes(chunks)).toBe(100 + 10 + 70 + entry.length + react.length);
  });

  it("counts a chunk that two others import once", () => {
    const folder = builtFolder({
      "index.html": html,
      "assets/index-a.js": `import"./shared-d.js";import"./react-b.js";`,
      "assets/react-b.js": `import"./shared-d.js";`,
      "assets/shared-d.js": `import"./index-a.js";`,
    });
    expect(firstLoadChunks(folder).map((chunk) => chunk.file).sort()).toEqual(["assets/index-a.js", "assets/react-b.js", "assets/shared-d.js"]);
  });
});
