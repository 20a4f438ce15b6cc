// Values kept in the browser's localStorage or sessionStorage. Either can be missing (no window) or
// refuse access (privacy settings); both read as nothing kept, and a refused write is dropped.

export type StorageArea = "localStorage" | "sessionStorage";

function unlessRefused<T>(access: () => T, refused: T): T {
  try {
    return access();
  } catch {
    // Not a failure: storage the browser refuses (privacy settings, a full quota) is an answer the callers read.
    return refused;
  }
}

function area(name: StorageArea): Storage | null {
  return unlessRefused(() => globalThis[name] ?? null, null);
}

export function hasStorage(name: StorageArea = "localStorage"): boolean {
  return area(name) !== null;
}

export function readKept(key: string, name: StorageArea = "localStorage"): string | null {
  return unlessRefused(() => area(name)?.getItem(key) ?? null, null);
}

/** Whether the value was stored. */
export function keep(key: string, value: string, name: StorageArea = "localStorage"): boolean {
  return unlessRefused(() => {
    const storage = area(name);
    if (!storage) return false;
    storage.setItem(key, value);
    return true;
  }, false);
}

/** Removes the value; storage that refuses access holds nothing readable either. */
export function forget(key: string, name: StorageArea = "localStorage"): void {
  unlessRefused(() => area(name)?.removeItem(key), undefined);
}

/** Every key kept in the area; none when it is missing or refuses access. */
export function keptKeys(name: StorageArea = "localStorage"): string[] {
  return unlessRefused(() => {
    const storage = area(name);
    if (!storage) return [];
    const keys: string[] = [];
    for (let index = 0; index < storage.length; index += 1) {
      const key = storage.key(index);
      if (key !== null) keys.push(key);
    }
    return keys;
  }, []);
}
