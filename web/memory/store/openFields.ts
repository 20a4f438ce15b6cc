// Opens a stored record's sealed fields one by one; a field that cannot be opened reads as "" and
// marks the record unreadable.
import { openSealed } from "../cipher";
import type { MaybeUnreadable } from "./records";

type TextFields<T> = { [K in keyof T]: T[K] extends string ? K : never }[keyof T];

export async function openFields<T extends MaybeUnreadable>(record: T, fields: readonly TextFields<T>[]): Promise<T> {
  const opened = { ...record };
  for (const field of fields) {
    const result = await openSealed(record[field] as string);
    (opened[field] as string) = result.readable ? result.text : "";
    if (!result.readable) opened.unreadable = true;
  }
  return opened;
}

