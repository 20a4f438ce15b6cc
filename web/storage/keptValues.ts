// Values kept in the browser's localStorage or sessionStorage. Either can be missing (no window) or
// refuse access (privacy settings); both read as nothing kept, and a refused write is dropped.

export type StorageArea = "localStorage" | "sessionStorage";

function area(name: StorageArea): Storage | null {
  try {
    return globalThis[name] ?? null;
  } catch {
    return null;
  }
}

export function hasStorage(name: StorageArea = "localStorage"): boolean {
  return area(name) !== null;
}

export function readKept(key: string, name: StorageArea = "localStorage"): string | null {
  try {
    return area(name)?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** Whether the value was stored. */
export function keep(key: string, value: string, name: StorageArea = "localStorage"): boolean {
  try {
    const storage = area(name);
    if (!storage) return false;
    storage.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/** Removes the value; storage that refuses access holds nothing readable either. */
export function forget(key: string, name: StorageArea = "localStorage"): void {
  try {
    area(name)?.removeItem(key);
  } catch {
    // Nothing to remove.
  }
}

/** Every key kept in the area; none when it is missing or refuses access. */
export function keptKeys(name: StorageArea = "localStorage"): string[] {
  try {
    const storage = area(name);
    if (!storage) return [];
    const keys: string[] = [];
    for (let index = 0; index < storage.length; index += 1) {
      const key = storage.key(index);
      if (key !== null) keys.push(key);
    }
    return keys;
  } catch {
    return [];
  }
}
