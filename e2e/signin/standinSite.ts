// The web site as a browser gets it, built to talk to a stand-in server.
//
// The browser build takes its server addresses from the build (VITE_QUVO_API_BASE, VITE_QUVO_API_BASE_2),
// not from the host as the app does. So each suite that drives the site in a browser builds the front end
// afresh for the address its own stand-in listens on, into a temporary folder that is served on
// 127.0.0.1 and removed afterwards. dist/ is left alone: it is what the executable embeds, and it must
// keep the real addresses.
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { build } from "vite";
import { serveFolder, type StaticSite } from "../browser/staticSite";

const kRoot = path.resolve(import.meta.dirname, "../..");

/** `settings` adds other build settings, by name ("VITE_QUVO_DOWNLOAD_BASE"). */
export async function serveSiteFor(standinUrl: string, settings: Readonly<Record<string, string>> = {}): Promise<StaticSite> {
  const outDir = mkdtempSync(path.join(tmpdir(), "quvo-site-"));
  await build({
    configFile: path.join(kRoot, "vite.config.ts"),
    root: path.join(kRoot, "web"),
    logLevel: "warn",
    define: {
      "import.meta.env.VITE_QUVO_API_BASE": JSON.stringify(standinUrl),
      "import.meta.env.VITE_QUVO_API_BASE_2": JSON.stringify(`${standinUrl}/second`),
      ...Object.fromEntries(Object.entries(settings).map(([name, value]) => [`import.meta.env.${name}`, JSON.stringify(value)])),
    },
    build: { outDir, emptyOutDir: true },
  });
  return serveFolder(outDir, { pageShellFallback: true, removeOnClose: true });
}
