// The sync section's state: the two switches, the counts and the last sync, and "Sync Now".
import { useCallback, useEffect, useState } from "react";
import { getAccessToken } from "../../../api";
import { localStore, memorySyncKey } from "../../../memory";
import { keep, readKept } from "../../../storage";
import { useFlash } from "../../shared";
import { canSyncNow, lastSyncKey, syncNow, type SyncKinds } from "./syncNow";
import { reportDropped, reportFailure } from "../../../logging";

export const conversationSyncKey = "quvo_sync_conversations";

const resultMs = 3000;

export interface SyncCounts {
  entities: number;
  connections: number;
  conversations: number;
}

async function countRecords(): Promise<SyncCounts> {
  const [conversations, entities, relationships] = await Promise.all([
    localStore.countTurns(),
    localStore.allEntities(),
    localStore.allRelationships(),
  ]);
  return { entities: entities.length, connections: relationships.length, conversations };
}

export function useSyncSection() {
  const [kinds, setKinds] = useState<SyncKinds>(() => ({
    memory: readKept(memorySyncKey) !== "false",
    conversations: readKept(conversationSyncKey) === "true",
  }));
  const [lastSync, setLastSync] = useState("");
  const [counts, setCounts] = useState<SyncCounts>({ entities: 0, connections: 0, conversations: 0 });
  const [isSyncing, setSyncing] = useState(false);
  const [result, showResult] = useFlash<"synced" | "failed">(resultMs);

  const recount = useCallback(() => countRecords().then(setCounts), []);

  useEffect(() => {
    localStore
      .getMeta(lastSyncKey)
      .then(setLastSync)
      .catch(reportDropped("useSyncSection: getMeta"));
    recount().catch(reportDropped("useSyncSection: recount"));
  }, [recount]);

  const choose = (kind: keyof SyncKinds, on: boolean) => {
    setKinds((current) => ({ ...current, [kind]: on }));
    keep(kind === "memory" ? memorySyncKey : conversationSyncKey, String(on));
  };

  const sync = () => {
    const token = getAccessToken();
    if (token === null || !canSyncNow(kinds, isSyncing)) return;
    setSyncing(true);
    syncNow(token, kinds)
      .then(async (at) => {
        setLastSync(at);
        await recount();
        showResult("synced");
      })
      .catch((error: unknown) => {
        reportFailure("useSyncSection: syncNow", error);
        showResult("failed");
      })
      .finally(() => setSyncing(false));
  };

  return { kinds, lastSync, counts, isSyncing, result, canSync: canSyncNow(kinds, isSyncing), choose, sync };
}
