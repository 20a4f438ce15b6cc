// The flash-card trainer at "/learn": the user's decks and practice, the library, and deck creation.
import { useState } from "react";
import { useTranslator } from "../../i18n";
import { PageTabs } from "../shared";
import { CreateTab } from "./create";
import { deckText } from "./decks";
import { DecksTab } from "./decksTab";
import { deckStats } from "./schedule";
import type { LearnDeck } from "./learnTypes";
import { LibraryTab } from "./library";
import { PracticeView, startSession, type PracticeSession, type SessionMode } from "./practice";
import { useLearn } from "./useLearn";

type Tab = "decks" | "library" | "create";

function Placeholder() {
  return (
    <div className="flex flex-col gap-3" aria-busy="true">
      {[0, 1, 2].map((index) => (
        <div key={index} className="h-32 animate-pulse rounded-2xl bg-zinc-900" />
      ))}
    </div>
  );
}

export default function LearnPage() {
  const t = useTranslator("learn");
  const learn = useLearn();
  const [tab, setTab] = useState<Tab>("decks");
  const [session, setSession] = useState<PracticeSession | null>(null);
  const { decks, nowMs } = learn;

  const cardsDue = (decks ?? []).reduce((sum, deck) => sum + deckStats(deck, nowMs).due, 0);
  const [newDeckId, setNewDeckId] = useState<string | null>(null);
  const practise = (deck: LearnDeck, mode: SessionMode) => setSession(startSession(deck, mode, learn.renewClock()));
  const leaveSession = () => {
    learn.renewClock();
    setSession(null);
  };
  // A code import reports on its own tab, so it keeps it; the other ways in show the new deck on
  // the Decks tab, brought into view.
  const keepDeck = async (deck: LearnDeck) => {
    learn.renewClock();
    await learn.saveDeck(deck);
  };
  const addDeck = async (deck: LearnDeck) => {
    await keepDeck(deck);
    setNewDeckId(deck.id);
    setTab("decks");
  };
  const sessionDeck = session ? decks?.find((deck) => deck.id === session.deckId) : undefined;

  return (
    <main className="min-h-full bg-black px-6 py-12 text-white">
      <div className="mx-auto flex w-full max-w-3xl flex-col gap-6">
        <header className="flex flex-col gap-2">
          <h1 className="text-2xl font-semibold">
            {session && sessionDeck
              ? t("practice.heading", { deck: deckText(t, sessionDeck.id, "title", sessionDeck.title) })
              : t("title")}
          </h1>
          {session ? null : <p className="text-sm text-zinc-400">{t("lead")}</p>}
        </header>
        {session ? (
          <PracticeView
            session={session}
            deck={sessionDeck}
            learn={learn}
            onChange={setSession}
            onLeave={leaveSession}
          />
        ) : (
          <>
            <PageTabs
              tabs={[
                { id: "decks", label: cardsDue > 0 ? t("tabs.decksDue", { count: cardsDue }) : t("tabs.decks") },
                { id: "library", label: t("tabs.library") },
                { id: "create", label: t("tabs.create") },
              ]}
              active={tab}
              onChange={(id) => {
                setNewDeckId(null);
                setTab(id as Tab);
              }}
            />
            {decks === null ? (
              <Placeholder />
            ) : tab === "decks" ? (
              <DecksTab learn={learn} decks={decks} newDeckId={newDeckId} onPractise={practise} onCreate={() => setTab("create")} />
            ) : tab === "library" ? (
              <LibraryTab learn={learn} decks={decks} onAdd={addDeck} onKeep={keepDeck} />
            ) : (
              <CreateTab onAdd={addDeck} />
            )}
          </>
        )}
      </div>
    </main>
  );
}
