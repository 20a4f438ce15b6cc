// The list's tabs and filters: one tab per kind present, by kind name, and the title search.
import type { DocumentRow } from "./documentRow";

export const kAllTab = "all";

export function typesPresent(rows: readonly DocumentRow[]): string[] {
  return [...new Set(rows.map((row) => row.doc_type))].sort();
}

export function visibleRows(rows: readonly DocumentRow[], query: string, tab: string): DocumentRow[] {
  const needle = query.trim().toLowerCase();
  return rows.filter(
    (row) => (tab === kAllTab || row.doc_type === tab) && (needle === "" || row.title.toLowerCase().includes(needle)),
  );
}
