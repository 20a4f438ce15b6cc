// The name of the data export: the UTC date of the moment it is saved.

export function exportFileName(now: Date): string {
  return `quvo-data-export-${now.toISOString().slice(0, 10)}.json`;
}
