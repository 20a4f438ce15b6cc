// Publishing a deck to the community library, and taking it back.
import { useState } from "react";
import { ApiError, useHasAuthToken } from "../../../api";
import { useConfirm } from "../../../dialog";
import { useTranslator } from "../../../i18n";
import type { LearnDeck } from "../learnTypes";
import { publishDeck, unpublishDeck } from "../learnApi";
import { noteText, quietButton } from "../styles";
import type { LearnState } from "../useLearn";

type Message = "signIn" | "done" | "failed" | "removed" | "removeFailed";

export function PublishPanel({ deck, learn }: { deck: LearnDeck; learn: LearnState }) {
  const t = useTranslator("learn");
  const confirm = useConfirm();
  const isSignedIn = useHasAuthToken();
  const [isBusy, setBusy] = useState(false);
  const [message, setMessage] = useState<Message | null>(null);
  const communityId = learn.published[deck.id];

  const publish = async () => {
    if (!isSignedIn) return setMessage("signIn");
    setBusy(true);
    try {
      await learn.setPublished(deck.id, await publishDeck(deck));
      setMessage("done");
    } catch (error) {
      setMessage(error instanceof ApiError && error.status === 401 ? "signIn" : "failed");
    } finally {
      setBusy(false);
    }
  };

  const unpublish = async (id: string) => {
    if (!(await confirm.ask(t("publish.confirmUnpublish")))) return;
    setBusy(true);
    try {
      await unpublishDeck(id);
      await learn.setPublished(deck.id, null);
      setMessage("removed");
    } catch (error) {
      // The server no longer has it: the deck is unpublished all the same.
      if (error instanceof ApiError && error.status === 404) {
        await learn.setPublished(deck.id, null);
        setMessage("removed");
      } else {
        setMessage("removeFailed");
      }
    } finally {
      setBusy(false);
    }
  };

  const isError = message === "failed" || message === "removeFailed" || message === "signIn";
  return (
    <div className="flex flex-col gap-2 border-t border-white/5 pt-3">
      {confirm.dialog}
      <div className="flex items-center justify-between gap-3">
        <span className="text-sm text-zinc-300">{communityId ? t("publish.published") : t("publish.heading")}</span>
        {communityId ? (
          <button type="button" className={quietButton} disabled={isBusy} onClick={() => void unpublish(communityId)}>
            {isBusy ? t("publish.removing") : t("publish.unpublish")}
          </button>
        ) : (
          <button type="button" className={quietButton} disabled={isBusy} onClick={() => void publish()}>
            {isBusy ? t("publish.publishing") : t("publish.publish")}
          </button>
        )}
      </div>
      {message ? <p className={isError ? "text-sm text-amber-400" : noteText}>{t(`publish.${message}`)}</p> : null}
    </div>
  );
}
