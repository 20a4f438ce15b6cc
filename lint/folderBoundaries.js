// Lint rules that keep the front end's folders apart: another folder is reached through its index,
// the gateways (server, shell, storage, store, logging, texts) never reach into features, and a page
// knows neither the application frame nor another page (what pages share lives in pages/shared).
import { existsSync, statSync } from "node:fs";
import path from "node:path";

const sourceExtensions = [".ts", ".tsx"];
const gateways = new Set(["api", "native", "storage", "memory", "logging", "i18n"]);
const features = new Set(["app", "pages", "talk"]);

function resolveImport(fromFile, specifier) {
  const target = path.resolve(path.dirname(fromFile), specifier);
  if (existsSync(target) && statSync(target).isDirectory()) return { kind: "folder", target };
  if (sourceExtensions.some((extension) => existsSync(target + extension))) return { kind: "file", target };
  if (existsSync(target)) return { kind: "file", target };
  return null;
}

// The first folder under web/ (or "" for a file directly in web/).
function topFolder(webRoot, file) {
  const relative = path.relative(webRoot, file).split(path.sep);
  return relative.length > 1 ? relative[0] : "";
}

function isInside(folder, file) {
  const relative = path.relative(folder, file);
  return relative !== "" && !relative.startsWith("..") && !path.isAbsolute(relative);
}

// The page folder a file under web/pages/ belongs to, or null outside the pages.
function pageOf(webRoot, file) {
  const relative = path.relative(webRoot, file).split(path.sep);
  return relative[0] === "pages" && relative.length > 2 ? relative[1] : null;
}

function webRootOf(file) {
  const parts = file.split(path.sep);
  const index = parts.lastIndexOf("web");
  return index < 0 ? null : parts.slice(0, index + 1).join(path.sep);
}

const throughIndex = {
  meta: {
    type: "problem",
    messages: {
      deep: "Import {{name}} through its folder's index ({{folder}}), not one of its files.",
      feature: "A gateway ({{from}}) never imports a feature ({{to}}).",
      frame: "A page never imports the application frame (web/app); the frame imports pages.",
      otherPage: "A page never imports another page's folder ({{to}}); move what both use to web/pages/shared.",
    },
    schema: [],
  },
  create(context) {
    const file = context.filename;
    const webRoot = webRootOf(file);
    if (webRoot === null) return {};
    const check = (node) => {
      if (!node.source || node.source.type !== "Literal") return;
      const specifier = node.source.value;
      if (typeof specifier !== "string" || !specifier.startsWith(".")) return;
      const resolved = resolveImport(file, specifier);
      if (resolved === null) return;
      const from = topFolder(webRoot, file);
      const to = topFolder(webRoot, resolved.kind === "folder" ? path.join(resolved.target, "index") : resolved.target);
      if (gateways.has(from) && features.has(to)) {
        context.report({ node, messageId: "feature", data: { from: `web/${from}`, to: `web/${to}` } });
        return;
      }
      const fromPage = pageOf(webRoot, file);
      if (fromPage !== null && to === "app") {
        context.report({ node, messageId: "frame" });
        return;
      }
      const toPage = pageOf(webRoot, resolved.kind === "folder" ? path.join(resolved.target, "index") : resolved.target);
      if (fromPage !== null && toPage !== null && toPage !== fromPage && toPage !== "shared") {
        context.report({ node, messageId: "otherPage", data: { to: `web/pages/${toPage}` } });
        return;
      }
      // A dynamic import is a chunk's entry point (a lazy page), so it may name the file itself.
      if (resolved.kind !== "file" || node.type === "ImportExpression") return;
      // A file of this folder or of a folder above it is this folder's own business.
      // A folder without an index (a table of data files) belongs to the folder holding it.
      const targetFolder = path.dirname(resolved.target);
      if (targetFolder === path.dirname(file) || isInside(targetFolder, file)) return;
      if (!sourceExtensions.some((extension) => existsSync(path.join(targetFolder, "index" + extension)))) return;
      context.report({
        node,
        messageId: "deep",
        data: { name: specifier, folder: path.relative(path.dirname(file), targetFolder) || "." },
      });
    };
    return { ImportDeclaration: check, ExportNamedDeclaration: check, ExportAllDeclaration: check, ImportExpression: check };
  },
};

export const folderBoundaries = { rules: { "through-index": throughIndex } };
