// "Prev", "Next", the page number and the range line under a studio list.
import { useTranslator } from "../../i18n";
import { pageOf } from "./paging";

export function Pager({ total, page, onPage, unit }: { total: number; page: number; onPage: (page: number) => void; unit: string }) {
  const t = useTranslator("reviewPanel");
  const { first, last, pages } = pageOf(Array.from({ length: total }), page);
  return (
    <div className="flex items-center gap-3 text-xs text-zinc-400">
      <button type="button" disabled={page <= 0} onClick={() => onPage(page - 1)} className="disabled:opacity-40">
        {t("pager.prev")}
      </button>
      <span>{t("pager.page", { page: page + 1, pages })}</span>
      <button type="button" disabled={page >= pages - 1} onClick={() => onPage(page + 1)} className="disabled:opacity-40">
        {t("pager.next")}
      </button>
      <span>{`${first}–${last} ${t("pager.of")} ${total} ${unit}`}</span>
    </div>
  );
}

/** A filter's choice list: "all" first, then each value. */
export function FilterSelect({ label, value, options, allLabel, onChange }: { label: string; value: string; options: readonly { value: string; label: string }[]; allLabel: string; onChange: (value: string) => void }) {
  return (
    <select aria-label={label} value={value} onChange={(event) => onChange(event.target.value)} className="rounded-md border border-white/10 bg-zinc-900 px-2 py-1 text-sm">
      <option value="">{allLabel}</option>
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
