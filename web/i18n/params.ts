// The parameters a page passes with a key.

export type TextParam = string | number | boolean | null | undefined;
export type TextParams = Readonly<Record<string, TextParam>>;

/** The parameter of that name, never a member inherited from Object's prototype. */
export function ownParam<T>(params: Readonly<Record<string, T>>, name: string): T | undefined {
  return Object.hasOwn(params, name) ? params[name] : undefined;
}
