// Declares one namespace's texts in every locale; the compiler insists that each locale has English's keys.
import type { Locale } from "./locale";
import type { TextGroup } from "./texts";

/** The form of English's texts with any wording: the same keys, texts, groups and lists. */
export type SameKeys<T> = T extends string
  ? string
  : T extends readonly string[]
    ? readonly string[]
    : { readonly [K in keyof T]: SameKeys<T[K]> };

export type NamespaceTexts = Readonly<Record<Locale, TextGroup>>;

export function defineNamespace<T extends TextGroup>(
  en: T,
  translations: Readonly<Record<Exclude<Locale, "en">, SameKeys<T>>>,
): NamespaceTexts {
  return { en, ...(translations as Readonly<Record<Exclude<Locale, "en">, TextGroup>>) };
}
