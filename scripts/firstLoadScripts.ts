// The JavaScript a first load of the built page runs before its first render: the scripts and module
// preloads of index.html with every module they import statically, and the largest first part of a
// locale's table, which the entry awaits before it renders.
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { isFirstTablePart } from "./localeTablesPlugin";

export interface Chunk {
  file: string;
  bytes: number;
}

/** The uncompressed bytes a first load may fetch before it renders: 700 KB. */
export const kFirstLoadLimitBytes = 700_000;

const kHtmlScript = /<script\b[^>]*\bsrc="([^"]+\.js)"/g;
const kHtmlPreload = /<link\b[^>]*\brel="modulepreload"[^>]*\bhref="([^"]+\.js)"/g;
// `import … from"./x.js"`, `import"./x.js"` and `export … from"./x.js"`; `import("./x.js")` is a
// dynamic import, fetched later, and the parenthesis keeps it out.
const kStaticImport = /(?:\bfrom|\bimport)\s*["']([^"']+\.js)["']/g;

function matches(text: string, pattern: RegExp): string[] {
  return [...text.matchAll(pattern)].map((match) => match[1] ?? "");
}

function localFile(dist: string, from: string, reference: string): string | undefined {
  if (/^[a-z]+:/i.test(reference) || reference.startsWith("//")) return undefined;
  return reference.startsWith("/") ? path.join(dist, reference) : path.resolve(path.dirname(from), reference);
}

function largestFirstTablePart(dist: string): string | undefined {
  const folder = path.join(dist, "assets");
  let largest: { file: string; bytes: number } | undefined;
  for (const name of readdirSync(folder)) {
    if (!isFirstTablePart(name)) continue;
    const file = path.join(folder, name);
    const bytes = statSync(file).size;
    if (largest === undefined || bytes > largest.bytes) largest = { file, bytes };
  }
  return largest?.file;
}

/** Every chunk of the first load with its size, largest first. */
export function firstLoadChunks(distFolder: string): Chunk[] {
  const dist = path.resolve(distFolder);
  const html = path.join(dist, "index.html");
  const text = readFileSync(html, "utf8");
  const pending = [...matches(text, kHtmlScript), ...matches(text, kHtmlPreload)]
    .map((reference) => localFile(dist, html, reference))
    .filter((file): file is string => file !== undefined);
  const table = largestFirstTablePart(dist);
  if (table !== undefined) pending.push(table);
  const seen = new Set<string>();
  while (pending.length > 0) {
    const file = pending.pop() as string;
    if (seen.has(file)) continue;
    seen.add(file);
    for (const reference of matches(readFileSync(file, "utf8"), kStaticImport)) {
      const imported = localFile(dist, file, reference);
      if (imported !== undefined) pending.push(imported);
    }
  }
  return [...seen]
    .map((file) => ({ file: path.relative(dist, file), bytes: statSync(file).size }))
    .sort((a, b) => b.bytes - a.bytes);
}

export function totalBytes(chunks: readonly Chunk[]): number {
  return chunks.reduce((sum, chunk) => sum + chunk.bytes, 0);
}
