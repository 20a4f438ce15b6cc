// The user's switch for memory-context sync (Account page): "false" keeps memory on this device.
import { readKept } from "../../storage";

export const memorySyncKey = "quvo_sync_memory";

export function isMemorySyncOn(): boolean {
  return readKept(memorySyncKey) !== "false";
}
