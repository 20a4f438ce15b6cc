// The document a reply wrote, over the screen: its title, its text as Markdown, "Copy", and the way to
// it in Documents once the server has saved it. A click outside closes it.
import { lazy, Suspense } from "react";
import { Link } from "react-router";
import { useTranslator } from "../../i18n";
import { CloseButton, TalkOverlay } from "../TalkOverlay";
import type { DocumentPanel as DocumentPanelState } from "../session";
import { useCopyFlag } from "./useCopyFlag";

// Loaded on first use: the renderer is not part of the page's first script.
const Markdown = lazy(() => import("../../markdown/Markdown").then((module) => ({ default: module.Markdown })));

export const kDocumentCopiedMs = 2_000;

export interface DocumentPanelProps {
  document: DocumentPanelState;
  onClose: () => void;
}

export function DocumentPanel({ document, onClose }: DocumentPanelProps) {
  const t = useTranslator("talk");
  const { isCopied, copy } = useCopyFlag(kDocumentCopiedMs);
  const action = "rounded-full border border-white/15 px-3 py-1 text-xs text-white/80 hover:bg-white/10";
  return (
    <TalkOverlay
      label={document.title}
      onOutside={onClose}
      layerClassName="z-30 flex items-center justify-center bg-black/80 p-6"
      className="flex max-h-[85vh] w-full max-w-3xl flex-col rounded-2xl border border-white/10 bg-neutral-950 shadow-2xl"
    >
      <header className="flex items-center justify-between gap-4 border-b border-white/10 px-6 py-3">
        <h2 className="truncate text-xs uppercase tracking-wider text-white/60">{document.title}</h2>
        <div className="flex shrink-0 items-center gap-2">
          <button type="button" className={action} onClick={() => copy(document.text)}>
            {isCopied ? t("copied") : t("copy")}
          </button>
          {document.savedId === null ? (
            <span className="px-3 py-1 text-xs text-white/40">{t("savingDots")}</span>
          ) : (
            <Link to={`/documents/${encodeURIComponent(document.savedId)}`} onClick={onClose} className={action}>
              {t("viewInDocuments")}
            </Link>
          )}
          <CloseButton onClick={onClose} />
        </div>
      </header>
      <div className="overflow-y-auto px-6 py-5">
        <Suspense fallback={<p className="whitespace-pre-wrap text-sm text-white/70">{document.text}</p>}>
          <Markdown text={document.text} />
        </Suspense>
      </div>
    </TalkOverlay>
  );
}
