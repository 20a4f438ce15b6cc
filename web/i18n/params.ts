// The parameters a page passes with a key.

export type TextParam = string | number | boolean | null | undefined;
export type TextParams = Readonly<Record<string, TextParam>>;

/** The parameter of that name, never a member inherited from Object's prototype. */
export function ownParam<T>(params: Readonly<Record<string, T>>, name: string): T | undefined {
  return Object.hasOwn(params, name) ? params[name] : undefined;
}

const placeholder = /\{\s*([A-Za-z_]\w*)\s*\}/g;

// One pass over the text: a value that itself looks like "{name}" (a user's title, say) stays as given.
export function substitutePlaceholders(text: string, params: TextParams): string {
  return text.replace(placeholder, (whole, name: string) =>
    Object.hasOwn(params, name) ? String(params[name]) : whole,
  );
}
