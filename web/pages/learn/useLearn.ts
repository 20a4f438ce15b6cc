// The Learn page's state: the decks and their two side records, loaded once, every change saved, and
// the one clock value that due counts and scheduling share.
import { useCallback, useEffect, useState } from "react";
import { deleteDeck, loadDecks, restoreStarterDecks, upsertDeck } from "./deckStore";
import {
  loadCredentials,
  loadPublishedIds,
  saveCredentials,
  savePublishedIds,
  type CredentialRecord,
  type CredentialRecords,
  type PublishedIds,
} from "./exchangeRecords";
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

// Storage failures are not shown; the page keeps what it has in memory.
function quietly(write: Promise<unknown>): Promise<void> {
  return write.then(
    () => undefined,
    (error: unknown) => console.warn("[learn] could not save", error),
  );
}

export function useLearn(): LearnState {
  const [decks, setDecks] = useState<LearnDeck[] | null>(null);
  const [published, setPublishedIds] = useState<PublishedIds>({});
  const [credentials, setCredentials] = useState<CredentialRecords>({});
  const [nowMs, setNowMs] = useState(() => Date.now());

  useEffect(() => {
    let isLive = true;
    const now = Date.now();
    Promise.all([loadDecks(now), loadPublishedIds(), loadCredentials()])
      .then(([loadedDecks, loadedIds, loadedCredentials]) => {
        if (!isLive) return;
        setDecks(loadedDecks);
        setPublishedIds(loadedIds);
        setCredentials(loadedCredentials);
        setNowMs(now);
      })
      .catch((error: unknown) => {
        console.warn("[learn] could not read the decks", error);
        if (isLive) setDecks([]);
      });
    return () => {
      isLive = false;
    };
  }, []);

  const renewClock = useCallback(() => {
    const now = Date.now();
    setNowMs(now);
    return now;
  }, []);

  const current = decks ?? [];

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
      console.warn("[learn] could not save", error);
    }
  };

  const setCredential = async (deckId: string, record: CredentialRecord) => {
    const next = { ...credentials, [deckId]: record };
    setCredentials(next);
    await quietly(saveCredentials(next));
  };

  return { decks, published, credentials, nowMs, renewClock, saveDeck, removeDeck, restoreStarters, setPublished, setCredential };
}
