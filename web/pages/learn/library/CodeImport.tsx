// "Import from code": a pasted deck code becomes a new deck.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import type { LearnDeck } from "../learnTypes";
import { decodeShareCode } from "../exchange";
import { field, noteText, panel, primaryButton } from "../styles";

export function CodeImport({ onAdd }: { onAdd: (deck: LearnDeck) => Promise<void> }) {
  const t = useTranslator("learn");
  const [code, setCode] = useState("");
  const [message, setMessage] = useState<{ isError: boolean; text: string } | null>(null);

  const submit = async () => {
    const deck = decodeShareCode(code, Date.now());
    if (deck === null) {
      setMessage({ isError: true, text: t("codeImport.invalid") });
      return;
    }
    setCode("");
    setMessage({ isError: false, text: t("codeImport.done", { title: deck.title, count: deck.cards.length }) });
    await onAdd(deck);
  };

  return (
    <div className={`${panel} flex flex-col gap-3`}>
      <div>
        <h2 className="text-base font-medium">{t("codeImport.heading")}</h2>
        <p className="text-sm text-zinc-400">{t("codeImport.hint")}</p>
      </div>
      <textarea
        rows={3}
        value={code}
        aria-label={t("codeImport.heading")}
        placeholder={t("codeImport.placeholder")}
        onChange={(event) => {
          setCode(event.target.value);
          setMessage(null);
        }}
        className={`${field} font-mono text-xs`}
      />
      <div>
        <button type="button" className={primaryButton} disabled={code.trim() === ""} onClick={() => void submit()}>
          {t("codeImport.action")}
        </button>
      </div>
      {message ? <p className={message.isError ? "text-sm text-amber-400" : noteText}>{message.text}</p> : null}
    </div>
  );
}
