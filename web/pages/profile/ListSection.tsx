// One section of the profile's lists: its heading with "+ Add", and its entries with "Edit" and "Remove".
import { useId, type ReactNode } from "react";
import { useTranslator } from "../../i18n";
import { linkButtonClass, sectionHeadingClass } from "./profileStyles";

export interface ListRow {
  id: string;
  title: string;
  lines: string[];
}

export interface ListSectionProps {
  title: string;
  rows: readonly ListRow[];
  emptyText?: string;
  onAdd: () => void;
  onEdit: (id: string) => void;
  onRemove: (id: string) => void;
  children?: ReactNode;
}

export function ListSection({ title, rows, emptyText, onAdd, onEdit, onRemove, children }: ListSectionProps) {
  const t = useTranslator("profile");
  const headingId = useId();
  return (
    <section aria-labelledby={headingId} className="flex flex-col gap-3 border-t border-white/10 pt-6">
      <div className="flex items-center justify-between">
        <h2 id={headingId} className={sectionHeadingClass}>
          {title}
        </h2>
        <button type="button" onClick={onAdd} className={linkButtonClass}>
          {t("addEntry")}
        </button>
      </div>
      {children}
      {rows.length === 0 && emptyText ? <p className="text-sm text-zinc-500">{emptyText}</p> : null}
      {rows.length > 0 ? (
        <ul className="flex flex-col divide-y divide-white/5">
          {rows.map((row) => (
            <li key={row.id} className="flex items-start justify-between gap-4 py-2.5">
              <div className="flex min-w-0 flex-col gap-0.5">
                <span className="text-sm text-white">{row.title}</span>
                {row.lines
                  .filter((line) => line !== "")
                  .map((line, index) => (
                    <span key={index} className="text-xs text-zinc-500">
                      {line}
                    </span>
                  ))}
              </div>
              <span className="flex shrink-0 gap-3">
                <button type="button" onClick={() => onEdit(row.id)} className={linkButtonClass} aria-label={t("editNamed", { name: row.title })}>
                  {t("edit")}
                </button>
                <button type="button" onClick={() => onRemove(row.id)} className={linkButtonClass} aria-label={t("removeNamed", { name: row.title })}>
                  {t("remove")}
                </button>
              </span>
            </li>
          ))}
        </ul>
      ) : null}
    </section>
  );
}
