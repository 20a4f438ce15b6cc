// Splits the translation tables at build time by locale, and each locale's table in two: the namespaces
// of the first screen and the rest. A page so fetches its own locale's texts and no other's, while the
// namespace modules keep every locale of a namespace side by side.
//
// "virtual:locale-tables" exports `partLoaders` (part → locale → a dynamic import of that part's module,
// "virtual:locale-table/<code>/<part>", which holds its namespaces as JSON) and `partOf` (namespace →
// part). The tables are evaluated here from the complete tables module.
import { fileURLToPath, pathToFileURL } from "node:url";
import { tsImport } from "tsx/esm/api";
import type { Plugin } from "vite";
import { firstScreenNamespaces } from "../web/i18n/firstScreenNamespaces";

type Table = Readonly<Record<string, unknown>>;
type Tables = Readonly<Record<string, Table>>;

export const kTableParts = ["first", "rest"] as const;
export type TablePart = (typeof kTableParts)[number];

const kLoadersId = "virtual:locale-tables";
const kTablePrefix = "virtual:locale-table/";
// The chunks of the locale tables are named for their locale and part, so size checks can tell them apart.
const kLocaleChunkPrefix = "locale-";

/** Whether a built file is the first part of a locale's table ("locale-de-first-<hash>.js"). */
export function isFirstTablePart(fileName: string): boolean {
  return fileName.startsWith(kLocaleChunkPrefix) && fileName.includes("-first-") && fileName.endsWith(".js");
}

export function partOfNamespace(namespace: string, firstScreen: readonly string[]): TablePart {
  return firstScreen.includes(namespace) ? "first" : "rest";
}

/** One part of one locale's table: JSON.parse of a literal parses faster than an object literal. */
export function tablePartModule(table: Table, part: TablePart, firstScreen: readonly string[]): string {
  const namespaces = Object.fromEntries(Object.entries(table).filter(([name]) => partOfNamespace(name, firstScreen) === part));
  return `export default JSON.parse(${JSON.stringify(JSON.stringify(namespaces))});\n`;
}

export function loadersModule(tables: Tables, firstScreen: readonly string[]): string {
  const locales = Object.keys(tables);
  const loaders = kTableParts.map((part) => {
    const imports = locales.map((code) => `${JSON.stringify(code)}: () => import(${JSON.stringify(`${kTablePrefix}${code}/${part}`)})`);
    return `  ${part}: { ${imports.join(", ")} },`;
  });
  const parts = Object.fromEntries(Object.keys(tables.en ?? {}).map((name) => [name, partOfNamespace(name, firstScreen)]));
  return `export const partLoaders = {\n${loaders.join("\n")}\n};\nexport const partOf = ${JSON.stringify(parts)};\n`;
}

/**
 * `tablesModule` is the path of the module whose export `tables` holds every locale's table;
 * `firstScreen` names the namespaces of the first part.
 */
export function localeTables(tablesModule: string, firstScreen: readonly string[]): Plugin {
  let evaluated: Promise<Tables> | null = null;
  const tables = () =>
    (evaluated ??= tsImport(`${pathToFileURL(tablesModule).href}?build=${Date.now()}`, pathToFileURL(tablesModule).href).then(
      (module: { tables: Tables }) => module.tables,
    ));
  return {
    name: "quvo-locale-tables",
    // A fresh evaluation per build: a watching build must see edited namespace files.
    buildStart() {
      evaluated = null;
    },
    resolveId(id) {
      return id === kLoadersId || id.startsWith(kTablePrefix) ? `\0${id}` : undefined;
    },
    async load(id) {
      if (id === `\0${kLoadersId}`) return loadersModule(await tables(), firstScreen);
      if (!id.startsWith(`\0${kTablePrefix}`)) return undefined;
      const [code = "", part = ""] = id.slice(kTablePrefix.length + 1).split("/");
      const all = await tables();
      const table = Object.hasOwn(all, code) ? all[code] : undefined;
      if (table === undefined || !(kTableParts as readonly string[]).includes(part)) throw new Error(`no translation table "${code}/${part}"`);
      return tablePartModule(table, part as TablePart, firstScreen);
    },
  };
}

/** The name of a locale table's chunk ("locale-de-first"), or undefined for any other chunk. */
/** The plugin for this repository's page: its table list and its first screen's namespaces. Every build
 * of the page's modules (the app, the unit tests, the end-to-end suites and their test pages) uses it. */
export function pageLocaleTables(): Plugin {
  return localeTables(fileURLToPath(new URL("../web/i18n/tables.ts", import.meta.url)), firstScreenNamespaces);
}

export function localeChunkName(facadeModuleId: string | null): string | undefined {
  const marker = `\0${kTablePrefix}`;
  return facadeModuleId?.startsWith(marker) ? kLocaleChunkPrefix + facadeModuleId.slice(marker.length).replace("/", "-") : undefined;
}
