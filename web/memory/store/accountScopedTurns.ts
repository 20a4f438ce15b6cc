// Conversation turns and their embeddings seen through an account, like the rest of the local store:
// kept apart by account on the same tables (turn ids and session ids marked with its user id, and the
// embedding of a turn under the turn's marked id), their texts sealed with the account's key. A turn's
// writes can be made for an account held from the turn's start (see heldAccount), so a turn that ends
// after its session did is still its account's, sealed under its key.
import { isSealed, openSealed, sealedAgain, sealedAsNow, sealTextWith } from "../cipher";
import type { AccountScope } from "./accountScope";
import { withoutOwner } from "./accountScope";
import type { HeldAccount } from "./heldAccount";
import type { LocalStore } from "./localStoreShape";
import { openFields } from "./openFields";
import type { Embedding, Turn } from "./records";

/** What a turn writes: the exchange, and its entry for recall. */
export type TurnWrites = Pick<LocalStore, "saveTurn" | "upsertEmbedding">;

export type TurnRecords = TurnWrites &
  Pick<
    LocalStore,
    "importTurn" | "listTurns" | "recentTurns" | "countTurns" | "newestTurns" | "allEmbeddings" | "newestEmbeddings"
  >;

type Timed = { createdAt: number };
// Array sorts are stable: of records of equal times, the one stored later counts as the newer.
const oldestFirst = <T extends Timed>(records: readonly T[]) => [...records].sort((a, b) => a.createdAt - b.createdAt);
const newestFirst = <T extends Timed>(records: readonly T[]) => oldestFirst(records).reverse();

function openTurn(scope: AccountScope, turn: Turn): Promise<Turn> {
  const own = { ...turn, id: scope.unmark(turn.id), sessionId: scope.unmark(turn.sessionId) };
  return openFields(own, ["userMessage", "assistantMessage"]);
}

function openEmbedding(scope: AccountScope, embedding: Embedding): Promise<Embedding> {
  return openFields({ ...embedding, id: scope.unmark(embedding.id) }, ["text"]);
}

/** The writes of a turn for one account, whoever is signed in when they are made. */
export function turnWritesFor(store: LocalStore, account: () => Promise<HeldAccount>): TurnWrites {
  return {
    async saveTurn(sessionId, userText, replyText) {
      const { scope, key } = await account();
      const [user, reply] = await Promise.all([sealTextWith(key, userText), sealTextWith(key, replyText)]);
      const id = await store.saveTurn(scope.mark(sessionId), user, reply);
      return id === undefined ? undefined : scope.unmark(id);
    },
    async upsertEmbedding(id, text, vector) {
      const { scope, key } = await account();
      await store.upsertEmbedding(scope.mark(id), await sealTextWith(key, text), vector);
    },
  };
}

export function accountScopedTurns(
  store: LocalStore,
  scopeOf: () => AccountScope,
  account: () => Promise<HeldAccount>,
): TurnRecords {
  const ownTurns = async (sessionId?: string) => {
    const scope = scopeOf();
    const stored = await store.listTurns(sessionId === undefined ? undefined : scope.mark(sessionId));
    return { scope, turns: stored.filter((turn) => scope.owns(turn.id)) };
  };
  const newestOwnTurns = async (n: number) => {
    const { scope, turns } = await ownTurns();
    return Promise.all(newestFirst(turns).slice(0, n).map((turn) => openTurn(scope, turn)));
  };
  const ownEmbeddings = async () => {
    const scope = scopeOf();
    return { scope, embeddings: (await store.allEmbeddings()).filter((embedding) => scope.owns(embedding.id)) };
  };

  return {
    ...turnWritesFor(store, account),
    async importTurn(turn) {
      const { scope, key } = await account();
      const [userMessage, assistantMessage] = await Promise.all([
        sealTextWith(key, turn.userMessage),
        sealTextWith(key, turn.assistantMessage),
      ]);
      const { id, sessionId, createdAt } = turn;
      await store.importTurn({ id: scope.mark(id), sessionId: scope.mark(sessionId), userMessage, assistantMessage, createdAt });
    },
    async listTurns(sessionId) {
      const { scope, turns } = await ownTurns(sessionId);
      return Promise.all(turns.map((turn) => openTurn(scope, turn)));
    },
    recentTurns: async (n = 6) => (await newestOwnTurns(n)).reverse(),
    countTurns: async () => (await ownTurns()).turns.length,
    newestTurns: (n = 200) => newestOwnTurns(n),
    async allEmbeddings() {
      const { scope, embeddings } = await ownEmbeddings();
      return Promise.all(embeddings.map((embedding) => openEmbedding(scope, embedding)));
    },
    async newestEmbeddings(n = 50) {
      const { scope, embeddings } = await ownEmbeddings();
      return Promise.all(newestFirst(embeddings).slice(0, n).map((embedding) => openEmbedding(scope, embedding)));
    },
  };
}

/** Whether a stored turn or embedding can be given to the account of `key`: sealed under it, or plain. */
async function opensUnder(texts: readonly string[]): Promise<boolean> {
  const opened = await Promise.all(texts.map(openSealed));
  return opened.every((text) => text.readable);
}

/**
 * The account's turns and embeddings kept in plain or as an earlier version sealed them are sealed
 * under its key as now, and those kept without an owner (by an earlier version) that its key opens
 * become its own, sealed as now too; dates kept. Written under the new id first, so that nothing is
 * lost if the removal fails; an own turn is sealed where it stands.
 */
export async function sealTurnsAsNow(store: LocalStore, { scope, key }: HeldAccount): Promise<void> {
  for (const turn of await store.listTurns()) {
    const texts = [turn.userMessage, turn.assistantMessage];
    const isOwn = scope.owns(turn.id);
    const isClaimed = withoutOwner.owns(turn.id) && texts.every(isSealed) && (await opensUnder(texts));
    if (!isOwn && !isClaimed) continue;
    const sealed = await sealedAgain(key, texts);
    if (isOwn && sealed === null) continue;
    const [userMessage = "", assistantMessage = ""] = sealed ?? texts;
    if (isOwn) {
      const { id, sessionId, createdAt } = turn;
      await store.rewriteTurn({ id, sessionId, userMessage, assistantMessage, createdAt });
      continue;
    }
    const marked = { id: scope.mark(turn.id), sessionId: scope.mark(turn.sessionId), userMessage, assistantMessage };
    await store.importTurn({ ...marked, createdAt: turn.createdAt });
    await store.deleteTurn(turn.id);
  }
  for (const embedding of oldestFirst(await store.allEmbeddings())) {
    const isOwn = scope.owns(embedding.id);
    const isClaimed = withoutOwner.owns(embedding.id) && isSealed(embedding.text) && (await opensUnder([embedding.text]));
    if (!isOwn && !isClaimed) continue;
    const text = await sealedAsNow(key, embedding.text);
    if (isOwn && text === embedding.text) continue;
    const id = isOwn ? embedding.id : scope.mark(embedding.id);
    await store.upsertEmbedding(id, text, embedding.vector);
    if (!isOwn) await store.deleteEmbedding(embedding.id);
  }
}
