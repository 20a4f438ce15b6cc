// @vitest-environment node
// The markers of test-only code found in a built folder, by file name or by content, wherever they sit.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { kFakeReply } from "../web/talk/inference/onDevice/fakeLocalLibrary";
import { findTestOnlyCode, kTestOnlyMarkers, missingMarkers } from "./testOnlyCode";

let folder = "";

function builtFolder(files: Record<string, string | Buffer>): string {
  folder = mkdtempSync(path.join(tmpdir(), "quvo-test-only-"));
  for (const [name, bytes] of Object.entries(files)) {
    mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    writeFileSync(path.join(folder, name), bytes);
  }
  return folder;
}

afterEach(() => rmSync(folder, { recursive: true, force: true }));

const kCleanSite = {
  "index.html": `<!doctype html><script type="module" src="/assets/index-a.js"></script>`,
  "assets/index-a.js": `const routes=[{path:"talk"},{path:"documents/:id"}];window.__QUVO_IPC__?.invoke("x");`,
  "assets/orb-b.js": `export function ParticleOrb(){return null}`,
  "assets/model.wasm": Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]),
};

describe("findTestOnlyCode", () => {
  it("finds nothing in a build without test-only code", () => {
    expect(findTestOnlyCode(builtFolder(kCleanSite))).toEqual([]);
  });

  it.each([
    ["the hooks' global in a minified chunk", "assets/memory-c.js", `window.__QUVO_TEST__={...window.__QUVO_TEST__,memory:m};`, "the test hooks' global"],
    ["the fake library named by an importing chunk", "assets/talk-d.js", `()=>import("./fakeLocalLibrary-Ab12.js")`, "the fake on-device library's chunk"],
    ["the fake library's reply folded into another chunk", "assets/index-e.js", `const r=${JSON.stringify(kFakeReply)};`, "the fake on-device library's reply"],
    ["a test route in the route table", "assets/index-f.js", `[{path:"talk"},{path:"__test/orb",lazy:l}]`, "the test route __test/orb"],
    ["the orb check page in a nested folder", "assets/deep/orb-g.js", `jsx("div",{"data-orb-check":""})`, "the orb check page's mark"],
  ])("finds %s", (_case, file, text, what) => {
    expect(findTestOnlyCode(builtFolder({ ...kCleanSite, [file]: text }))).toEqual([{ file, what }]);
  });

  it("finds a marker in a file's name alone, and inside binary bytes", () => {
    const found = findTestOnlyCode(
      builtFolder({
        ...kCleanSite,
        "assets/fakeLocalLibrary-Zz9.js": "export const x=1;",
        "assets/blob.bin": Buffer.concat([Buffer.from([0, 255, 1]), Buffer.from("__QUVO_TEST__"), Buffer.from([0])]),
      }),
    );
    expect(found).toEqual([
      { file: "assets/blob.bin", what: "the test hooks' global" },
      { file: "assets/fakeLocalLibrary-Zz9.js", what: "the fake on-device library's chunk" },
    ]);
  });
});

describe("missingMarkers", () => {
  it("names every marker a build lacks and none it holds", () => {
    const everything = kTestOnlyMarkers.map(({ text }) => text).join("\n");
    expect(missingMarkers(builtFolder({ ...kCleanSite, "assets/all.js": everything }))).toEqual([]);
    rmSync(folder, { recursive: true, force: true });
    expect(missingMarkers(builtFolder(kCleanSite))).toEqual(kTestOnlyMarkers);
  });
});
