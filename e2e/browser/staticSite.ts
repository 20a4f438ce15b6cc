// Serves front-end builds on 127.0.0.1 as a browser would load them: the app's test build (dist-test/,
// with the page shell for every address that names no file, as the web site does) or a test page that
// Vite builds into a temporary folder.
import { pageLocaleTables } from "../../scripts/localeTablesPlugin";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import react from "@vitejs/plugin-react";
import { build } from "vite";

const kDist = path.resolve(import.meta.dirname, "../../dist-test");

const kTypes: Readonly<Record<string, string>> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
  ".xml": "application/xml",
  ".wasm": "application/wasm",
};

export interface StaticSite {
  url: string;
  close(): Promise<void>;
}

interface ServeOptions {
  /** Answer addresses that name no file with index.html (the page's router owns them). */
  pageShellFallback?: boolean;
  /** Remove the folder when the site closes (a temporary build). */
  removeOnClose?: boolean;
}

/** Builds the page whose index.html is in `root` into a temporary folder. */
export async function buildPage(root: string): Promise<string> {
  const outDir = mkdtempSync(path.join(tmpdir(), "quvo-page-"));
  await build({
    root,
    configFile: false,
    logLevel: "warn",
    plugins: [react(), pageLocaleTables()],
    build: { outDir, emptyOutDir: true, target: "es2022" },
  });
  return outDir;
}

function fileFor(dir: string, urlPath: string): string | null {
  const relative = decodeURIComponent(urlPath.split("?")[0] ?? "/").replace(/^\/+/, "") || "index.html";
  const file = path.resolve(dir, relative);
  if (!file.startsWith(dir + path.sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

export async function serveFolder(dir: string, options: ServeOptions = { removeOnClose: true }): Promise<StaticSite> {
  const server = createServer((request, response) => {
    const file = fileFor(dir, request.url ?? "/") ?? (options.pageShellFallback ? path.join(dir, "index.html") : null);
    if (file === null) {
      response.writeHead(404).end();
      return;
    }
    const type = kTypes[path.extname(file)] ?? "application/octet-stream";
    response.writeHead(200, { "Content-Type": type }).end(readFileSync(file));
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}`,
    close: async () => {
      await new Promise<void>((resolve) => server.close(() => resolve()));
      if (options.removeOnClose) rmSync(dir, { recursive: true, force: true });
    },
  };
}

/** The app's test build, as `make build` left it. */
export async function serveBuiltSite(): Promise<StaticSite> {
  if (!existsSync(path.join(kDist, "index.html"))) throw new Error("dist-test/ is missing: run `make build`");
  return serveFolder(kDist, { pageShellFallback: true, removeOnClose: false });
}
