// "From the community": search the published decks and install one as a new local deck.
import { useState } from "react";
import { ApiError } from "../../../api";
import { useTranslator } from "../../../i18n";
import { useLoad } from "../../shared";
import { fetchCommunityDeck, listCommunityDecks, type CommunityDeck } from "../learnApi";
import type { LearnDeck } from "../learnTypes";
import { deckFromOutside } from "../exchange";
import { field, panel, primaryButton, quietButton } from "../styles";
import { reportFailure } from "../../../logging";

interface CommunitySectionProps {
  onAdd: (deck: LearnDeck) => Promise<void>;
}

function CommunityEntry({ deck, onInstall }: { deck: CommunityDeck; onInstall: (deck: CommunityDeck) => Promise<void> }) {
  const t = useTranslator("learn");
  const [isBusy, setBusy] = useState(false);
  const [isFailed, setFailed] = useState(false);
  const install = async () => {
    setBusy(true);
    setFailed(false);
    try {
      await onInstall(deck);
    } catch (error) {
      reportFailure("CommunitySection: install", error);
      setFailed(true);
    } finally {
      setBusy(false);
    }
  };
  return (
    <li className="flex flex-col gap-1 rounded-xl border border-white/5 bg-black/40 p-3">
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h3 className="font-medium">{deck.title}</h3>
          <p className="text-xs text-zinc-500">
            {deck.tag ? `${deck.tag} · ` : ""}
            {t("community.installs", { count: deck.install_count })}
          </p>
        </div>
        <button type="button" className={`${quietButton} shrink-0`} disabled={isBusy} onClick={() => void install()}>
          {isBusy ? t("community.installing") : t("community.install")}
        </button>
      </div>
      {deck.description ? <p className="text-sm text-zinc-400">{deck.description}</p> : null}
      {isFailed ? <p className="text-sm text-amber-400">{t("community.installFailed")}</p> : null}
    </li>
  );
}

export function CommunitySection({ onAdd }: CommunitySectionProps) {
  const t = useTranslator("learn");
  const [typed, setTyped] = useState("");
  const [search, setSearch] = useState("");
  const { load: list, reload } = useLoad(() => listCommunityDecks(search), [search]);

  // Each install is a new local deck, also for a deck installed before.
  const install = async (entry: CommunityDeck) => {
    let answer;
    try {
      answer = await fetchCommunityDeck(entry.id);
    } catch (error) {
      if (error instanceof ApiError && error.status === 404) reload();
      throw error;
    }
    const tag = typeof answer.tag === "string" ? answer.tag.trim() : "";
    const deck = deckFromOutside(answer.title, answer.questions, tag !== "" ? tag : "community", Date.now());
    if (deck === null) throw new Error("The community deck holds no usable question");
    await onAdd(deck);
  };

  return (
    <div className={`${panel} flex flex-col gap-3`}>
      <div>
        <h2 className="text-base font-medium">{t("community.heading")}</h2>
        <p className="text-sm text-zinc-400">{t("community.hint")}</p>
      </div>
      <form
        className="flex gap-2"
        onSubmit={(event) => {
          event.preventDefault();
          setSearch(typed.trim());
        }}
      >
        <input
          type="search"
          value={typed}
          aria-label={t("community.search")}
          placeholder={t("community.search")}
          onChange={(event) => setTyped(event.target.value)}
          className={field}
        />
        <button type="submit" className={primaryButton}>
          {t("community.searchAction")}
        </button>
        {search !== "" ? (
          <button
            type="button"
            className={quietButton}
            onClick={() => {
              setTyped("");
              setSearch("");
            }}
          >
            {t("community.clear")}
          </button>
        ) : null}
      </form>
      {list.kind === "loading" ? (
        <div className="flex flex-col gap-2" aria-busy="true">
          {[0, 1, 2].map((index) => (
            <div key={index} className="h-14 animate-pulse rounded-xl bg-zinc-900" />
          ))}
        </div>
      ) : list.kind === "failed" ? (
        <div className="flex items-center justify-between gap-3">
          <p className="text-sm text-amber-400">{t("community.error")}</p>
          <button type="button" className={quietButton} onClick={reload}>
            {t("community.retry")}
          </button>
        </div>
      ) : list.value.length === 0 ? (
        <p className="text-sm text-zinc-500">{search !== "" ? t("community.noMatch") : t("community.empty")}</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {list.value.map((deck) => (
            <CommunityEntry key={deck.id} deck={deck} onInstall={install} />
          ))}
        </ul>
      )}
    </div>
  );
}
