// What of the test build must never reach the shipped front end, and where a built folder holds it.
// Each marker is a text the minified bundle keeps as written: a global's name, a chunk's name, a
// string literal, a route's path.
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { testPageRoutes } from "../web/app/routes/testPageRoutes";
import { kFakeReply } from "../web/talk/inference/onDevice/fakeLocalLibrary";

export interface TestOnlyMarker {
  what: string;
  text: string;
}

export const kTestOnlyMarkers: readonly TestOnlyMarker[] = [
  { what: "the test hooks' global", text: "__QUVO_TEST__" },
  { what: "the fake on-device library's chunk", text: "fakeLocalLibrary" },
  { what: "the fake on-device library's reply", text: kFakeReply },
  ...testPageRoutes.map(({ path: route }) => ({ what: `the test route ${route}`, text: route })),
  { what: "the orb check page's mark", text: "data-orb-check" },
  { what: "the open microphone page's mark", text: "data-open-microphone" },
];

export interface Finding {
  /** The file's path relative to the folder, with "/" separators. */
  file: string;
  what: string;
}

function filesBelow(folder: string): string[] {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(folder, path.join(entry.parentPath, entry.name)).split(path.sep).join("/"))
    .sort();
}

/** Every file below `folder` whose name or bytes hold a marker, once per marker it holds. */
export function findTestOnlyCode(folder: string, markers: readonly TestOnlyMarker[] = kTestOnlyMarkers): Finding[] {
  return filesBelow(folder).flatMap((file) => {
    const bytes = readFileSync(path.join(folder, file));
    return markers
      .filter(({ text }) => file.includes(text) || bytes.includes(text))
      .map(({ what }) => ({ file, what }));
  });
}

/** The markers no file below `folder` holds. */
export function missingMarkers(folder: string, markers: readonly TestOnlyMarker[] = kTestOnlyMarkers): TestOnlyMarker[] {
  const found = new Set(findTestOnlyCode(folder, markers).map(({ what }) => what));
  return markers.filter(({ what }) => !found.has(what));
}
