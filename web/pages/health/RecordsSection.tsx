// The person's own health records: cards, the add form and removal.
import { useState } from "react";
import type { Translator } from "../../i18n";
import { EmptyState } from "../shared";
import { AddableSection } from "./AddableSection";
import { fieldClass, removeButtonClass, saveButtonClass } from "./formStyles";
import { newRecord, recordTypes, recordView, type RecordInput } from "./healthRecords";
import type { JsonRecord } from "../../decode";

const statusTint: Readonly<Record<string, string>> = {
  active: "bg-emerald-400/15 text-emerald-300",
  completed: "bg-sky-400/15 text-sky-300",
  pending: "bg-amber-400/15 text-amber-300",
  expired: "bg-red-400/15 text-red-300",
};

function RecordForm({ onSave, t }: { onSave: (input: RecordInput) => void; t: Translator }) {
  const [input, setInput] = useState<RecordInput>({ type: "", title: "", provider: "", date: "" });
  const isComplete = input.type !== "" && input.title.trim() !== "" && input.date !== "";
  const set = (key: keyof RecordInput) => (event: { target: { value: string } }) =>
    setInput({ ...input, [key]: event.target.value });
  return (
    <form
      className="flex flex-col gap-2 rounded-2xl border border-white/10 p-4"
      onSubmit={(event) => {
        event.preventDefault();
        if (isComplete) onSave(input);
      }}
    >
      <select aria-label={t("records.type")} value={input.type} onChange={set("type")} className={fieldClass}>
        <option value="">{t("records.type")}</option>
        {recordTypes.map((type) => (
          <option key={type} value={type}>
            {t(`recordTypes.${type}`)}
          </option>
        ))}
      </select>
      <input aria-label={t("records.titleField")} placeholder={t("records.titleField")} value={input.title} onChange={set("title")} className={fieldClass} />
      <input aria-label={t("records.provider")} placeholder={t("records.provider")} value={input.provider} onChange={set("provider")} className={fieldClass} />
      <input type="date" aria-label={t("records.date")} value={input.date} onChange={set("date")} className={fieldClass} />
      <button type="submit" disabled={!isComplete} className={saveButtonClass}>
        {t("records.save")}
      </button>
    </form>
  );
}

export function RecordsSection({ records, save, t }: { records: JsonRecord[]; save: (next: JsonRecord[]) => void; t: Translator }) {
  return (
    <AddableSection
      title={t("records.title")}
      t={t}
      form={(close) => (
        <RecordForm
          t={t}
          onSave={(input) => {
            save([newRecord(input, Date.now()), ...records]);
            close();
          }}
        />
      )}
    >
      {records.length === 0 ? <EmptyState title={t("records.emptyTitle")} description={t("records.emptyDescription")} /> : null}
      <ul className="flex flex-col gap-2">
        {records.map((record, index) => {
          const view = recordView(record);
          return (
            <li key={index} className="group flex flex-col gap-1 rounded-2xl border border-white/10 bg-white/[0.03] p-4">
              <div className="flex items-center gap-2 text-xs">
                <span className="rounded-full bg-white/10 px-2 py-0.5 text-zinc-300">
                  {(recordTypes as readonly string[]).includes(view.type) ? t(`recordTypes.${view.type}`) : view.type}
                </span>
                {view.status ? (
                  <span className={`rounded-full px-2 py-0.5 ${statusTint[view.status] ?? "bg-white/10 text-zinc-300"}`}>
                    {statusTint[view.status] ? t(`statuses.${view.status}`) : view.status}
                  </span>
                ) : null}
                <button
                  type="button"
                  onClick={() => save(records.filter((other) => other !== record))}
                  className={`ml-auto ${removeButtonClass}`}
                >
                  {t("remove")}
                </button>
              </div>
              <p className="text-sm font-medium">{view.title}</p>
              {view.provider ? <p className="text-xs text-zinc-400">{view.provider}</p> : null}
              {view.description ? <p className="text-xs text-zinc-400">{view.description}</p> : null}
              <p className="flex flex-wrap gap-x-3 text-xs text-zinc-500">
                <span>{view.date}</span>
                {view.nextDue ? <span>{t("records.next", { date: view.nextDue })}</span> : null}
                {view.dosage ? <span>{view.dosage}</span> : null}
                {view.frequency ? <span>{view.frequency}</span> : null}
              </p>
            </li>
          );
        })}
      </ul>
    </AddableSection>
  );
}
