// @vitest-environment node
// The build's split of the translation tables: each locale's two parts hold exactly its own namespaces,
// together the whole table, and the loaders name every locale and part.
import path from "node:path";
import { describe, expect, it } from "vitest";
import { firstScreenNamespaces } from "../web/i18n/firstScreenNamespaces";
import { locales } from "../web/i18n/locale";
import { tables } from "../web/i18n/tables";
import { localeChunkName, localeTables } from "./localeTablesPlugin";

const plugin = localeTables(path.resolve("web/i18n/tables.ts"), firstScreenNamespaces);

async function loaded(id: string): Promise<string> {
  const load = plugin.load as (id: string) => Promise<string | undefined>;
  const resolve = plugin.resolveId as (id: string) => string | undefined;
  const code = await load(resolve(id) ?? id);
  if (code === undefined) throw new Error(`not the plugin's: ${id}`);
  return code;
}

function evaluated(code: string): unknown {
  return new Function(code.replace("export default", "return"))() as unknown;
}

describe("the locale table split", () => {
  it.each(["en", "hi", "zh"])("gives %s its first-screen namespaces and the rest apart, and nothing else", async (code) => {
    const first = evaluated(await loaded(`virtual:locale-table/${code}/first`)) as Record<string, unknown>;
    const rest = evaluated(await loaded(`virtual:locale-table/${code}/rest`)) as Record<string, unknown>;
    expect(Object.keys(first).sort()).toEqual([...firstScreenNamespaces].sort());
    expect(Object.keys(rest).some((name) => firstScreenNamespaces.includes(name))).toBe(false);
    expect({ ...first, ...rest }).toStrictEqual(tables[code as keyof typeof tables]);
  }, 30_000);

  it("names a loader for every locale and part and the part of every namespace", async () => {
    const code = await loaded("virtual:locale-tables");
    for (const locale of locales) {
      expect(code).toContain(`"${locale}": () => import("virtual:locale-table/${locale}/first")`);
      expect(code).toContain(`"${locale}": () => import("virtual:locale-table/${locale}/rest")`);
    }
    expect(code).toContain('"talk":"first"');
    expect(code).toContain('"wallet":"rest"');
  });

  it("refuses a locale or part it does not have", async () => {
    await expect(loaded("virtual:locale-table/xx/first")).rejects.toThrow('no translation table "xx/first"');
    await expect(loaded("virtual:locale-table/de/middle")).rejects.toThrow('no translation table "de/middle"');
  });

  it.each([
    ["\0virtual:locale-table/de/first", "locale-de-first"],
    ["\0virtual:locale-table/hi/rest", "locale-hi-rest"],
    ["/work/web/talk/index.ts", undefined],
    [null, undefined],
  ])("names the chunk of %j %j", (id, name) => {
    expect(localeChunkName(id)).toBe(name);
  });
});
