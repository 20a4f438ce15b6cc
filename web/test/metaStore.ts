// The local store's metadata as a map, for tests of pages that cache in it: reads, and records writes.
import { vi } from "vitest";

export function metaStore(entries: Record<string, string> = {}) {
  const meta = new Map(Object.entries(entries));
  return {
    meta,
    getMeta: vi.fn((key: string) => Promise.resolve(meta.get(key) ?? "")),
    setMeta: vi.fn((key: string, value: string) => {
      meta.set(key, value);
      return Promise.resolve();
    }),
  };
}
