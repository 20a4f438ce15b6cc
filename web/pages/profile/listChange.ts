// One change to one of the four lists, applied by id to the lists as they are stored now.

import type { EntryOf, ListName, ProfileLists } from "./profileRecords";

export type ListChange =
  | { [L in ListName]: { list: L; kind: "add"; entry: EntryOf<L> } }[ListName]
  | { [L in ListName]: { list: L; kind: "edit"; entry: EntryOf<L> } }[ListName]
  | { list: ListName; kind: "remove"; id: string };

/**
 * An edit keeps the fields of the stored entry that the page does not show; an entry that vanished
 * meanwhile (removed on another device) is not brought back by an edit.
 */
export function applyListChange(lists: ProfileLists, change: ListChange): ProfileLists {
  const current = lists[change.list] as { id: string }[];
  let next: { id: string }[];
  if (change.kind === "remove") next = current.filter((entry) => entry.id !== change.id);
  else if (change.kind === "add") next = current.some((entry) => entry.id === change.entry.id) ? current : [...current, change.entry];
  else next = current.map((entry) => (entry.id === change.entry.id ? { ...entry, ...change.entry } : entry));
  return { ...lists, [change.list]: next };
}
