// Region names in a language, from the engine's own tables.

/**
 * A namer of two-letter region codes in `locale`. It answers null for a code the engine has no name
 * for, and for every code where the engine has no region names or does not know the locale.
 */
export function regionNamesIn(locale: string): (code: string) => string | null {
  let names: Intl.DisplayNames | null = null;
  try {
    names = new Intl.DisplayNames([locale], { type: "region", fallback: "none" });
  } catch {
    // Not a failure: a runtime without region names, or a locale it does not know, names nothing.
  }
  return (code) => {
    try {
      return names?.of(code) || null;
    } catch {
      // Not a failure: a code the engine does not know has no name.
      return null;
    }
  };
}
