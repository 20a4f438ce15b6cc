// Generated orb shapes kept in localStorage, at most a few dozen, so that a shape seen before shows at
// once. The cache gives way to everything else: it never grows past its cap, and when a write does not
// fit it evicts its oldest shapes instead of leaving storage full for the session tokens.

export const kShapeKeyPrefix = "quvo_shape_v1_";
/** Names of the cached shapes, oldest first. */
export const kShapeOrderKey = "quvo_shape_order_v1";
export const kMaxCachedShapes = 20;

function storage(): Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/** A shape's points as stored and as the server sends them: a flat array of numbers. */
export function isPositions(value: unknown): value is number[] {
  return Array.isArray(value) && value.every((item) => typeof item === "number");
}

/** The cached positions, or null when none are cached or they do not parse. */
export function readCachedShape(name: string): number[] | null {
  try {
    const stored = storage()?.getItem(kShapeKeyPrefix + name);
    if (stored == null) return null;
    const parsed: unknown = JSON.parse(stored);
    return isPositions(parsed) ? parsed : null;
  } catch {
    return null;
  }
}

// Shapes written before the order was kept, or whose order was lost, count as the oldest.
function cachedNamesOldestFirst(store: Storage): string[] {
  let recorded: unknown = [];
  try {
    recorded = JSON.parse(store.getItem(kShapeOrderKey) ?? "[]");
  } catch {
    recorded = [];
  }
  const present = new Set<string>();
  for (let index = 0; index < store.length; index += 1) {
    const key = store.key(index);
    if (key?.startsWith(kShapeKeyPrefix)) present.add(key.slice(kShapeKeyPrefix.length));
  }
  const ordered = (Array.isArray(recorded) ? recorded : []).filter(
    (name): name is string => typeof name === "string" && present.has(name),
  );
  const unordered = [...present].filter((name) => !ordered.includes(name));
  return [...unordered, ...ordered];
}

function tryWrite(store: Storage, key: string, value: string): boolean {
  try {
    store.setItem(key, value);
    return true;
  } catch {
    return false;
  }
}

/** Stores the positions as the newest shape; failures are silent. */
export function writeCachedShape(name: string, positions: readonly number[]): void {
  const store = storage();
  if (!store) return;
  try {
    const order = cachedNamesOldestFirst(store).filter((cached) => cached !== name);
    const evict = () => {
      const oldest = order.shift();
      if (oldest !== undefined) store.removeItem(kShapeKeyPrefix + oldest);
      return oldest !== undefined;
    };
    while (order.length >= kMaxCachedShapes) evict();
    const value = JSON.stringify(positions);
    let isStored = tryWrite(store, kShapeKeyPrefix + name, value);
    while (!isStored && evict()) isStored = tryWrite(store, kShapeKeyPrefix + name, value);
    if (isStored) order.push(name);
    tryWrite(store, kShapeOrderKey, JSON.stringify(order));
  } catch {
    // A storage that refuses to be read keeps whatever it holds.
  }
}
