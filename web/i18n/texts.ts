// The shape of the translation tables: texts, nested groups of texts and whole lists.

export type TextValue = string | readonly string[] | TextGroup;

export interface TextGroup {
  readonly [key: string]: TextValue;
}

/** One locale's table: namespace name → that namespace's texts. */
export type Table = Readonly<Record<string, TextGroup>>;
