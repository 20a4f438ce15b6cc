// When "Sync Now" may run: with something switched on to sync, and not while a sync is running.
import { describe, expect, it } from "vitest";
import { canSyncNow } from "./syncNow";

describe("Sync Now", () => {
  it.each([
    [{ memory: false, conversations: false }, false, false],
    [{ memory: true, conversations: false }, false, true],
    [{ memory: false, conversations: true }, false, true],
    [{ memory: true, conversations: true }, true, false],
  ])("with %j and syncing %s may run: %s", (kinds, isSyncing, may) => {
    expect(canSyncNow(kinds, isSyncing)).toBe(may);
  });
});
