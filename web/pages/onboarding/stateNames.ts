// The wizard chooses states by code but stores their names, as the civic pages read them.

export interface NamedPlace {
  isoCode: string;
  name: string;
}

/**
 * A stored name is mapped back to its code when the wizard opens, so the select shows it again. A value
 * that names no state stays as it is.
 */
export function stateCodeOf(stored: string, states: readonly NamedPlace[]): string {
  return states.find((state) => state.name === stored)?.isoCode ?? stored;
}

export function stateNameOf(code: string, states: readonly NamedPlace[]): string {
  return states.find((state) => state.isoCode === code)?.name ?? code;
}
