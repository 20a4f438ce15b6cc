// Translators for the current locale, one per locale and namespace for the page's whole life, so a
// page may list its translator among an effect's dependencies without re-running the effect.
import { use, useRef } from "react";
import { hasNamespace, namespaceReady, tableFor } from "./loadedTables";
import { useLocale } from "./useLocale";
import { createTranslator, type Translator } from "./translator";

const translators = new Map<string, Map<string, Translator>>();

export function translatorFor(locale: string, namespace: string): Translator {
  let byNamespace = translators.get(locale);
  if (byNamespace === undefined) {
    byNamespace = new Map();
    translators.set(locale, byNamespace);
  }
  let translator = byNamespace.get(namespace);
  if (translator === undefined) {
    const table = tableFor(locale);
    translator = createTranslator(locale, Object.hasOwn(table, namespace) ? table[namespace] : undefined);
    byNamespace.set(namespace, translator);
  }
  return translator;
}

// A namespace that has not arrived yet suspends the component until it has, so the nearest loading
// fallback shows rather than the texts' keys; the translator made then holds the texts for good.
// Once a component has waited it always calls `use`: React replays a component whose texts came while
// it rendered, with the hooks of that render, and the replay must meet the same calls in the same order.
export function useTranslator(namespace: string): Translator {
  const locale = useLocale();
  const hasWaited = useRef(false);
  if (!hasNamespace(locale, namespace)) hasWaited.current = true;
  if (hasWaited.current) use(namespaceReady(locale, namespace));
  return translatorFor(locale, namespace);
}
