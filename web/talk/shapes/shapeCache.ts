// Generated orb shapes kept in localStorage, at most a few dozen, so that a shape seen before shows at
// once. The cache gives way to everything else: it never grows past its cap, and when a write does not
// fit it evicts its oldest shapes instead of leaving storage full for the session tokens.

import { forget, hasStorage, keep, keptKeys, readKept, storedJsonValue } from "../../storage";

export const kShapeKeyPrefix = "quvo_shape_v1_";
/** Names of the cached shapes, oldest first. */
export const kShapeOrderKey = "quvo_shape_order_v1";
export const kMaxCachedShapes = 20;

/** A shape's points as stored and as the server sends them: a flat array of numbers. */
export function isPositions(value: unknown): value is number[] {
  return Array.isArray(value) && value.every((item) => typeof item === "number");
}

/** The cached positions, or null when none are cached or they do not parse. */
export function readCachedShape(name: string): number[] | null {
  const parsed = storedJsonValue(readKept(kShapeKeyPrefix + name), "shapeCache: readCachedShape");
  return isPositions(parsed) ? parsed : null;
}

// Shapes written before the order was kept, or whose order was lost, count as the oldest.
function cachedNamesOldestFirst(): string[] {
  const recorded = storedJsonValue(readKept(kShapeOrderKey), "shapeCache: cachedNamesOldestFirst");
  const present = new Set(
    keptKeys()
      .filter((key) => key.startsWith(kShapeKeyPrefix))
      .map((key) => key.slice(kShapeKeyPrefix.length)),
  );
  const ordered = (Array.isArray(recorded) ? recorded : []).filter(
    (name): name is string => typeof name === "string" && present.has(name),
  );
  const unordered = [...present].filter((name) => !ordered.includes(name));
  return [...unordered, ...ordered];
}

/** Stores the positions as the newest shape; failures are silent. */
export function writeCachedShape(name: string, positions: readonly number[]): void {
  if (!hasStorage()) return;
  const order = cachedNamesOldestFirst().filter((cached) => cached !== name);
  const evict = () => {
    const oldest = order.shift();
    if (oldest !== undefined) forget(kShapeKeyPrefix + oldest);
    return oldest !== undefined;
  };
  while (order.length >= kMaxCachedShapes) evict();
  const value = JSON.stringify(positions);
  let isStored = keep(kShapeKeyPrefix + name, value);
  while (!isStored && evict()) isStored = keep(kShapeKeyPrefix + name, value);
  if (isStored) order.push(name);
  keep(kShapeOrderKey, JSON.stringify(order));
}
