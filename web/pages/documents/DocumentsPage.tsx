// The documents list at "/documents": search, a tab per kind, and the "New Document" dialog.
import { useState } from "react";
import { Link } from "react-router";
import { kUnreadableDate, useTranslator, type Translator } from "../../i18n";
import { EmptyState, LoadFailure, PageColumn, PageTabs, Placeholder, elapsedSinceTime } from "../shared";
import { documentCreation } from "./documentSources";
import { kAllTab, typesPresent, visibleRows } from "./documentList";
import type { DocumentRow } from "./documentRow";
import { typeLabel } from "./documentTypes";
import { NewDocumentDialog } from "./NewDocumentDialog";
import { useDocuments } from "./useDocuments";

function age(createdAt: string, t: Translator): string {
  const elapsed = elapsedSinceTime(createdAt, Date.now());
  return elapsed === null ? kUnreadableDate : t(`age.${elapsed.unit}`, { value: elapsed.value });
}

function Row({ row, t }: { row: DocumentRow; t: Translator }) {
  return (
    <li>
      <Link
        to={`/documents/${encodeURIComponent(row.id)}`}
        className="flex items-center justify-between gap-4 rounded-2xl border border-white/10 bg-white/[0.03] px-4 py-3 hover:border-white/25"
      >
        <span className="truncate text-sm text-white">{row.title}</span>
        <span className="flex shrink-0 gap-3 text-xs text-zinc-500">
          <span>{typeLabel(t, row.doc_type, "singular")}</span>
          <span>{age(row.created_at, t)}</span>
        </span>
      </Link>
    </li>
  );
}

export default function DocumentsPage() {
  const t = useTranslator("documents");
  const { state, add, reread, retry } = useDocuments();
  const [query, setQuery] = useState("");
  const [tab, setTab] = useState(kAllTab);
  const [isCreating, setCreating] = useState(false);

  if (state.kind === "signedOut") {
    return (
      <PageColumn title={t("title")}>
        <p className="text-sm text-zinc-400">{t("notSignedIn")}</p>
      </PageColumn>
    );
  }

  const rows = state.kind === "ready" ? state.value : [];
  const shown = visibleRows(rows, query, tab);
  const newButton = (
    <button
      type="button"
      onClick={() => setCreating(true)}
      className="rounded-full bg-white px-4 py-2 text-sm font-medium text-black hover:bg-zinc-200"
    >
      {t("newDocument")}
    </button>
  );

  return (
    <PageColumn title={t("title")} subtitle={state.kind === "ready" ? t("count", { count: rows.length }) : undefined} aside={newButton}>
      <input
        type="search"
        value={query}
        onChange={(event) => setQuery(event.target.value)}
        placeholder={t("search")}
        aria-label={t("search")}
        className="w-full rounded-xl border border-white/10 bg-black px-3 py-2 text-sm text-white placeholder:text-zinc-600 focus:border-white/30 focus:outline-none"
      />
      <PageTabs
        tabs={[{ id: kAllTab, label: t("all") }, ...typesPresent(rows).map((type) => ({ id: type, label: typeLabel(t, type, "plural") }))]}
        active={tab}
        onChange={setTab}
      />
      {state.kind === "loading" ? (
        <div role="status" aria-label={t("loading")} className="flex flex-col gap-2">
          <Placeholder className="h-12" />
          <Placeholder className="h-12" />
          <Placeholder className="h-12" />
        </div>
      ) : state.kind === "failed" ? (
        <LoadFailure message={t("loadFailed", { error: state.error })} onRetry={retry} />
      ) : rows.length === 0 ? (
        <EmptyState
          title={t("emptyTitle")}
          description={t("emptyDescription")}
          action={{ label: t("newDocument"), onClick: () => setCreating(true) }}
        />
      ) : shown.length === 0 ? (
        <EmptyState
          title={tab === kAllTab ? t("noMatch") : t("noneOfType", { type: typeLabel(t, tab, "plural").toLowerCase() })}
          description={t("noneOfTypeDescription")}
        />
      ) : (
        <ul className="flex flex-col gap-2">
          {shown.map((row) => (
            <Row key={row.id} row={row} t={t} />
          ))}
        </ul>
      )}
      {isCreating ? (
        <NewDocumentDialog
          creation={documentCreation}
          t={t}
          onClose={() => setCreating(false)}
          onCreated={(row) => {
            setCreating(false);
            add(row);
            reread();
          }}
        />
      ) : null}
    </PageColumn>
  );
}
