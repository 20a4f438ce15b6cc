// The Learn page's state: the decks and their two side records, loaded once, every change saved, and
// the one clock value that due counts and scheduling share.
import { useCallback, useState } from "react";
import { reportDropped, reportFailure } from "../../logging";
import { loadedOr, useLoad } from "../shared";
import {
  deleteDeck,
  loadDecks,
  restoreStarterDecks,
  upsertDeck,
  loadCredentials,
  loadPublishedIds,
  saveCredentials,
  savePublishedIds,
  type CredentialRecord,
  type CredentialRecords,
  type PublishedIds,
} from "./decks";
import type { LearnDeck } from "./learnTypes";

export interface LearnState {
  decks: LearnDeck[] | null;
  published: PublishedIds;
  credentials: CredentialRecords;
  nowMs: number;
  /** Takes a new clock value: at a session's start and end, and when a deck arrives. */
  renewClock(): number;
  saveDeck(deck: LearnDeck): Promise<void>;
  removeDeck(deckId: string): Promise<void>;
  restoreStarters(): Promise<void>;
  setPublished(deckId: string, communityId: string | null): Promise<void>;
  setCredential(deckId: string, record: CredentialRecord): Promise<void>;
}

interface LearnRecords {
  decks: LearnDeck[];
  published: PublishedIds;
  credentials: CredentialRecords;
  /** The clock value the decks were read at. */
  readAt: number;
}

// A store that cannot be read leaves the page with no decks, the starters a button away.
async function readRecords(): Promise<LearnRecords> {
  const readAt = Date.now();
  try {
    const [decks, published, credentials] = await Promise.all([loadDecks(readAt), loadPublishedIds(), loadCredentials()]);
    return { decks, published, credentials, readAt };
  } catch (error) {
    reportFailure("learn: reading the decks", error);
    return { decks: [], published: {}, credentials: {}, readAt };
  }
}

// Storage failures are not shown; the page keeps what it has in memory.
function quietly(write: Promise<unknown>): Promise<void> {
  return write.then(() => undefined, reportDropped("learn: saving", undefined));
}

export function useLearn(): LearnState {
  const { load, update } = useLoad(readRecords, []);
  const records = loadedOr<LearnRecords | null>(load, null);
  const [openedAt] = useState(() => Date.now());
  const [renewedAt, setRenewedAt] = useState<number | null>(null);
  const nowMs = renewedAt ?? records?.readAt ?? openedAt;
  const decks = records?.decks ?? null;
  const published = records?.published ?? {};
  const credentials = records?.credentials ?? {};

  const renewClock = useCallback(() => {
    const now = Date.now();
    setRenewedAt(now);
    return now;
  }, []);

  const current = decks ?? [];
  const setDecks = (next: LearnDeck[]) => update((shown) => ({ ...shown, decks: next }));
  const setPublishedIds = (next: PublishedIds) => update((shown) => ({ ...shown, published: next }));
  const setCredentials = (next: CredentialRecords) => update((shown) => ({ ...shown, credentials: next }));

  const saveDeck = async (deck: LearnDeck) => {
    const at = current.findIndex((candidate) => candidate.id === deck.id);
    setDecks(at < 0 ? [...current, deck] : current.map((candidate) => (candidate.id === deck.id ? deck : candidate)));
    await quietly(upsertDeck(current, deck));
  };

  const setPublished = async (deckId: string, communityId: string | null) => {
    const next = { ...published };
    if (communityId === null) delete next[deckId];
    else next[deckId] = communityId;
    setPublishedIds(next);
    await quietly(savePublishedIds(next));
  };

  const removeDeck = async (deckId: string) => {
    setDecks(current.filter((deck) => deck.id !== deckId));
    await quietly(deleteDeck(current, deckId));
    if (Object.hasOwn(published, deckId)) await setPublished(deckId, null);
  };

  const restoreStarters = async () => {
    const now = renewClock();
    try {
      setDecks(await restoreStarterDecks(current, now));
    } catch (error) {
      reportFailure("learn: restoring the starter decks", error);
    }
  };

  const setCredential = async (deckId: string, record: CredentialRecord) => {
    const next = { ...credentials, [deckId]: record };
    setCredentials(next);
    await quietly(saveCredentials(next));
  };

  return { decks, published, credentials, nowMs, renewClock, saveDeck, removeDeck, restoreStarters, setPublished, setCredential };
}
