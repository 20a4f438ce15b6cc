// Applying for a permit: choose its type, then fill in the type's form. A refused or failed
// application keeps the dialog open with what was entered.
import { useState } from "react";
import type { Translator } from "../../i18n";
import { TitledDialog } from "../../dialog";
import { fieldClass, primaryButtonClass } from "./formStyles";
import { canApply, permitTypes, type PermitField, type PermitType } from "./permitTypes";
import type { ApplyOutcome } from "./usePermits";
import { reportFailure } from "../../logging";

interface ApplyDialogProps {
  apply: (type: PermitType, values: Record<string, string>) => Promise<ApplyOutcome>;
  onClose: () => void;
  t: Translator;
}

function processing(type: PermitType, t: Translator): string {
  return type.needsInspection ? `${t("processingTime", { days: type.slaDays })} · ${t("inspectionRequired")}` : t("processingTime", { days: type.slaDays });
}

function FieldInput({ type, field, value, onChange, t }: {
  type: PermitType;
  field: PermitField;
  value: string;
  onChange: (value: string) => void;
  t: Translator;
}) {
  const id = `permit-${field.name}`;
  const label = (
    <label htmlFor={id} className="text-xs text-zinc-400">
      {t(`field_${type.id}_${field.name}`)}
      {field.required ? <span className="ml-0.5 text-red-400">*</span> : null}
    </label>
  );
  let input;
  if (field.input === "choice") {
    input = (
      <select id={id} value={value} onChange={(e) => onChange(e.target.value)} className={fieldClass}>
        <option value="">{t("select")}</option>
        {(field.options ?? []).map((option, index) => (
          <option key={option} value={option}>
            {t(`opt_${type.id}_${field.name}_${index}`)}
          </option>
        ))}
      </select>
    );
  } else if (field.input === "longText") {
    input = <textarea id={id} rows={3} value={value} onChange={(e) => onChange(e.target.value)} className={fieldClass} />;
  } else {
    input = <input id={id} type={field.input} value={value} onChange={(e) => onChange(e.target.value)} className={fieldClass} />;
  }
  return (
    <div className="flex flex-col gap-1.5">
      {label}
      {input}
    </div>
  );
}

export function ApplyDialog({ apply, onClose, t }: ApplyDialogProps) {
  const [type, setType] = useState<PermitType | null>(null);
  const [values, setValues] = useState<Record<string, string>>({});
  const [submitting, setSubmitting] = useState(false);
  const [problem, setProblem] = useState<"refused" | "failed" | null>(null);

  const submit = (chosen: PermitType) => {
    setSubmitting(true);
    setProblem(null);
    apply(chosen, values)
      .then((outcome) => {
        if (outcome === "applied") onClose();
        else setProblem(outcome);
      })
      .catch((error: unknown) => {
        reportFailure("ApplyDialog: apply", error);
        setProblem("failed");
      })
      .finally(() => setSubmitting(false));
  };

  if (type === null) {
    return (
      <TitledDialog widthClassName="max-w-lg" title={t("selectType")} closeLabel={t("close")} onClose={onClose}>
        <ul className="flex flex-col gap-2">
          {permitTypes.map((candidate) => (
            <li key={candidate.id}>
              <button
                type="button"
                onClick={() => {
                  setType(candidate);
                  setValues({});
                }}
                className="flex w-full flex-col gap-1 rounded-xl border border-white/10 p-3 text-left hover:border-white/30"
              >
                <span className="flex items-center justify-between gap-2">
                  <span className="text-sm text-white">{t(`ptName_${candidate.id}`)}</span>
                  <span className="text-xs text-zinc-500">{t(`ptCat_${candidate.id}`)}</span>
                </span>
                <span className="text-xs text-zinc-400">{t(`ptDesc_${candidate.id}`)}</span>
                <span className="flex gap-3 text-xs text-zinc-500">
                  <span>{t("slaDays", { days: candidate.slaDays })}</span>
                  {candidate.needsInspection ? <span className="text-orange-300">{t("inspectionRequired")}</span> : null}
                </span>
              </button>
            </li>
          ))}
        </ul>
      </TitledDialog>
    );
  }

  return (
    <TitledDialog widthClassName="max-w-lg" title={t(`ptName_${type.id}`)} closeLabel={t("close")} onClose={onClose}>
      <button type="button" onClick={() => setType(null)} className="self-start text-xs text-zinc-400 hover:text-white">
        ← {t("backToTypes")}
      </button>
      <p className="text-xs text-zinc-500">{processing(type, t)}</p>
      <form
        className="flex flex-col gap-4"
        onSubmit={(e) => {
          e.preventDefault();
          if (!submitting && canApply(type, values)) submit(type);
        }}
      >
        {type.fields.map((field) => (
          <FieldInput
            key={field.name}
            type={type}
            field={field}
            value={values[field.name] ?? ""}
            onChange={(value) => setValues({ ...values, [field.name]: value })}
            t={t}
          />
        ))}
        {problem !== null ? (
          <p role="alert" className="text-sm text-red-400">
            {t(problem === "refused" ? "applyRefused" : "applyFailed")}
          </p>
        ) : null}
        <button type="submit" disabled={submitting || !canApply(type, values)} className={`self-start ${primaryButtonClass}`}>
          {submitting ? t("submitting") : t("submitApplication")}
        </button>
      </form>
    </TitledDialog>
  );
}
