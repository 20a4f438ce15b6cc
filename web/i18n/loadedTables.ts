// The translation texts the page holds: of the active locale only, the first screen's namespaces
// fetched before the first render (so no text shows in English first) and the rest with the first page
// or component that needs them. No other locale's texts are ever fetched.
import { partLoaders, partOf } from "virtual:locale-tables";
import { baseLanguage, isLocale, type Locale } from "./locale";
import type { Table, TextGroup } from "./texts";

type TablePart = keyof typeof partLoaders;

const loaded = new Map<Locale, Record<string, TextGroup>>();
const loading = new Map<string, Promise<void>>();

function localeOf(code: string): Locale {
  if (isLocale(code)) return code;
  const base = baseLanguage(code);
  return isLocale(base) ? base : "en";
}

function hold(locale: Locale, namespaces: Table): void {
  loaded.set(locale, { ...loaded.get(locale), ...namespaces });
}

function isHeld(locale: Locale, part: TablePart): boolean {
  const namespaces = loaded.get(locale) ?? {};
  return Object.entries(partOf).every(([namespace, itsPart]) => itsPart !== part || Object.hasOwn(namespaces, namespace));
}

// A settled load carries the marks React puts on a promise it has read, so that `use` takes it at once
// instead of waiting a turn for it, also in a component that meets it for the first time.
function markLoaded(load: Promise<void>): void {
  const marked: Promise<void> & { status?: "fulfilled"; value?: undefined } = load;
  marked.status = "fulfilled";
  marked.value = undefined;
}

const kAtHand = Promise.resolve();
markLoaded(kAtHand);

function loadPart(locale: Locale, part: TablePart): Promise<void> {
  const key = `${locale}/${part}`;
  let pending = loading.get(key);
  if (pending === undefined && isHeld(locale, part)) return kAtHand;
  if (pending === undefined) {
    const load = partLoaders[part][locale];
    const started: Promise<void> = (load ? load() : Promise.reject(new Error(`no translation table "${key}"`))).then(
      ({ default: namespaces }) => {
        hold(locale, namespaces);
        markLoaded(started);
      },
      (error: unknown) => {
        // A failed chunk load may succeed on the next try.
        loading.delete(key);
        throw error;
      },
    );
    pending = started;
    loading.set(key, pending);
  }
  return pending;
}

/** Fetches the first screen's texts of `code`'s locale once; later calls answer the same promise. */
export function loadTable(code: string): Promise<void> {
  return loadPart(localeOf(code), "first");
}

/** Fetches the rest of `code`'s locale, so a page arriving with its code finds its texts at hand. */
export function loadRestOfTable(code: string): Promise<void> {
  return loadPart(localeOf(code), "rest");
}

/** Whether `namespace` of `code`'s locale is at hand; an unknown namespace counts as at hand (it has no texts). */
export function hasNamespace(code: string, namespace: string): boolean {
  const locale = localeOf(code);
  return !Object.hasOwn(partOf, namespace) || Object.hasOwn(loaded.get(locale) ?? {}, namespace);
}

/** The loading of the part that holds `namespace`. */
export function loadNamespace(code: string, namespace: string): Promise<void> {
  return loadPart(localeOf(code), partOf[namespace] ?? "rest");
}

/** What a component waits on for `namespace`: the same promise on every render, settled once the texts are in. */
export function namespaceReady(code: string, namespace: string): Promise<void> {
  return hasNamespace(code, namespace) && loading.get(`${localeOf(code)}/${partOf[namespace]}`) === undefined
    ? kAtHand
    : loadNamespace(code, namespace);
}

/** Tables already at hand (the complete set, in tests) held as if loaded. */
export function holdTables(tables: Readonly<Partial<Record<Locale, Table>>>): void {
  for (const [locale, table] of Object.entries(tables)) if (isLocale(locale) && table) hold(locale, table);
}

/** The texts of `code`'s locale (its base language, else English) loaded so far. */
export function tableFor(code: string): Table {
  return loaded.get(localeOf(code)) ?? {};
}
