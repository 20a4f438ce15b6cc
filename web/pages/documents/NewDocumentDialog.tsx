// The "New Document" dialog: title, kind and an optional prompt; the document is written on "Generate",
// within the page's time limit for a generation. "Cancel" while it is written stops the wait and keeps
// what was typed; closing the dialog lets the request go.
import { useEffect, useRef, useState } from "react";
import { getAccessToken } from "../../api";
import { ModalDialog } from "../../dialog";
import { isPastLimit, kGenerationLimitMs, loadLimitSignal, serverErrorText } from "../shared";
import type { Translator } from "../../i18n";
import { createDocument, type DocumentCreation, type NewDocument } from "./createDocument";
import type { DocumentRow } from "./documentRow";
import { documentTypes, kDefaultType, typeLabel } from "./documentTypes";

const kCreatedShownMs = 800;
const fieldClass =
  "w-full rounded-xl border border-white/10 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/30 focus:outline-none disabled:opacity-50";

type Phase = { kind: "editing"; error?: string; tookTooLong?: boolean } | { kind: "writing" } | { kind: "created" };

export interface NewDocumentDialogProps {
  creation: DocumentCreation;
  onCreated: (row: DocumentRow) => void;
  onClose: () => void;
  t: Translator;
}

export function NewDocumentDialog({ creation, onCreated, onClose, t }: NewDocumentDialogProps) {
  const [input, setInput] = useState<NewDocument>({ title: "", type: kDefaultType, prompt: "" });
  const [phase, setPhase] = useState<Phase>({ kind: "editing" });
  const titleField = useRef<HTMLInputElement>(null);
  const writing = useRef<AbortController | null>(null);
  const busy = phase.kind !== "editing";
  useEffect(() => () => writing.current?.abort(), []);

  const generate = () => {
    if (busy || input.title.trim() === "") return;
    if (getAccessToken() === null) {
      setPhase({ kind: "editing", error: t("notSignedIn") });
      return;
    }
    const stop = new AbortController();
    writing.current = stop;
    const signal = loadLimitSignal(stop.signal, kGenerationLimitMs);
    setPhase({ kind: "writing" });
    createDocument(input, creation, signal)
      .then((row) => {
        setPhase({ kind: "created" });
        setTimeout(() => onCreated(row), kCreatedShownMs);
      })
      .catch((error: unknown) => {
        if (stop.signal.aborted) return;
        if (isPastLimit(signal)) setPhase({ kind: "editing", error: t("tookTooLong"), tookTooLong: true });
        else setPhase({ kind: "editing", error: serverErrorText(error) ?? t("failed") });
      });
  };

  const cancel = () => {
    if (phase.kind !== "writing") return onClose();
    writing.current?.abort();
    setPhase({ kind: "editing" });
  };

  return (
    <ModalDialog
      label={t("newDocument")}
      onClose={onClose}
      initialFocus={titleField}
      layerClassName="z-50 flex items-center justify-center bg-black/70 px-6"
      className="w-full max-w-md rounded-2xl border border-white/10 bg-zinc-950 p-6"
    >
      <form
        className="flex flex-col gap-3"
        onSubmit={(event) => {
          event.preventDefault();
          generate();
        }}
      >
        <h2 className="text-lg font-medium">{t("newDocument")}</h2>
        <label className="flex flex-col gap-1 text-xs text-zinc-400">
          {t("dialog.title")}
          <input
            ref={titleField}
            value={input.title}
            disabled={busy}
            placeholder={t("dialog.titlePlaceholder")}
            onChange={(event) => setInput({ ...input, title: event.target.value })}
            className={fieldClass}
          />
        </label>
        <label className="flex flex-col gap-1 text-xs text-zinc-400">
          {t("dialog.type")}
          <select
            value={input.type}
            disabled={busy}
            onChange={(event) => setInput({ ...input, type: event.target.value })}
            className={fieldClass}
          >
            {documentTypes.map((type) => (
              <option key={type} value={type}>
                {typeLabel(t, type, "plural")}
              </option>
            ))}
          </select>
        </label>
        <label className="flex flex-col gap-1 text-xs text-zinc-400">
          <span>
            {t("dialog.prompt")} <span className="text-zinc-600">{t("dialog.optional")}</span>
          </span>
          <textarea
            value={input.prompt}
            disabled={busy}
            rows={4}
            placeholder={t("dialog.promptPlaceholder")}
            onChange={(event) => setInput({ ...input, prompt: event.target.value })}
            className={fieldClass}
          />
        </label>
        {phase.kind === "editing" && phase.error ? <p className="text-sm text-red-400">{phase.error}</p> : null}
        <div className="mt-2 flex justify-end gap-2">
          <button type="button" onClick={cancel} className="rounded-full px-4 py-2 text-sm text-zinc-300 hover:text-white">
            {t("dialog.cancel")}
          </button>
          <button
            type="submit"
            disabled={busy}
            className="rounded-full bg-white px-5 py-2 text-sm font-medium text-black disabled:opacity-60"
          >
            {phase.kind === "writing"
              ? t("dialog.generating")
              : phase.kind === "created"
                ? t("dialog.created")
                : phase.tookTooLong
                  ? t("dialog.tryAgain")
                  : t("dialog.generate")}
          </button>
        </div>
      </form>
    </ModalDialog>
  );
}
