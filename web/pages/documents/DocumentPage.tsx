// One document at "/documents/:id": Markdown, or a meeting's notes with its transcript.
import { Link, useParams } from "react-router";
import { useTranslator } from "../../i18n";
import { PageColumn, Placeholder } from "../shared";
import type { DocumentRow } from "./documentRow";
import { isMeetingType, typeLabel } from "./documentTypes";
import { Markdown } from "../../markdown";
import { MeetingContent } from "./MeetingContent";
import { splitMeeting } from "./transcript";
import { useCopied } from "./useCopied";
import { useDocument } from "./useDocument";

function Shown({ row }: { row: DocumentRow }) {
  const t = useTranslator("documents");
  const { copied, copy } = useCopied();
  const parts = isMeetingType(row.doc_type) ? splitMeeting(row.content) : null;
  return (
    <>
      <header className="flex flex-col gap-2">
        <Link to="/documents" className="text-xs text-zinc-500 hover:text-zinc-300">
          ← {t("title")}
        </Link>
        <h1 className="text-3xl font-light tracking-tight">{row.title}</h1>
        <div className="flex items-center gap-4">
          <span className="text-xs uppercase tracking-wider text-zinc-500">{typeLabel(t, row.doc_type, "singular")}</span>
          <button
            type="button"
            onClick={() => copy(parts ? parts.notes : row.content)}
            className="rounded-full border border-white/20 px-3 py-1 text-xs text-zinc-200 hover:border-white/40"
          >
            {copied ? t("copied") : t("copyNotes")}
          </button>
        </div>
      </header>
      {parts ? <MeetingContent parts={parts} metadata={row.metadata} t={t} /> : <Markdown text={row.content} />}
      <Link to="/talk" className="self-start text-sm text-zinc-400 underline hover:text-white">
        {t("continueInChat")}
      </Link>
    </>
  );
}

export default function DocumentPage() {
  const t = useTranslator("documents");
  const { id = "" } = useParams();
  const state = useDocument(id);
  const back = (
    <Link to="/documents" className="text-sm text-zinc-300 underline">
      {t("back")}
    </Link>
  );
  switch (state.kind) {
    case "signedOut":
      return (
        <PageColumn>
          <p className="text-sm text-zinc-400">{t("notSignedIn")}</p>
        </PageColumn>
      );
    case "loading":
      return (
        <PageColumn>
          <div role="status" aria-label={t("loading")} className="flex flex-col gap-3">
            <Placeholder className="h-10 w-2/3" />
            <Placeholder className="h-48" />
          </div>
        </PageColumn>
      );
    case "notFound":
    case "failed":
      return (
        <PageColumn>
          <p className="text-sm text-zinc-300">{state.kind === "notFound" ? t("documentNotFound") : t("notFound")}</p>
          {back}
        </PageColumn>
      );
    case "found":
      return (
        <PageColumn>
          <Shown row={state.row} />
        </PageColumn>
      );
  }
}
