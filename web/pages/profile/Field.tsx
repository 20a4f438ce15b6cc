// A labelled text field of the profile's editors and dialogs.
import { fieldClass, labelClass, primaryButtonClass, quietButtonClass } from "./profileStyles";

export interface FieldProps {
  label: string;
  value: string;
  onType: (typed: string) => void;
  placeholder?: string;
  rows?: number;
  inputMode?: "text" | "numeric" | "decimal";
}

export function Field({ label, value, onType, placeholder, rows, inputMode }: FieldProps) {
  return (
    <label className={labelClass}>
      {label}
      {rows ? (
        <textarea rows={rows} value={value} placeholder={placeholder} onChange={(e) => onType(e.target.value)} className={fieldClass} />
      ) : (
        <input value={value} placeholder={placeholder} inputMode={inputMode} onChange={(e) => onType(e.target.value)} className={fieldClass} />
      )}
    </label>
  );
}

export function SelectField({
  label,
  value,
  onChoose,
  options,
}: {
  label: string;
  value: string;
  onChoose: (value: string) => void;
  options: readonly (readonly [value: string, label: string])[];
}) {
  return (
    <label className={labelClass}>
      {label}
      <select value={value} onChange={(e) => onChoose(e.target.value)} className={fieldClass}>
        {options.map(([optionValue, optionLabel]) => (
          <option key={optionValue} value={optionValue}>
            {optionLabel}
          </option>
        ))}
      </select>
    </label>
  );
}

export function DialogButtons({
  submitLabel,
  isEnabled,
  onCancel,
  cancelLabel,
}: {
  submitLabel: string;
  isEnabled: boolean;
  onCancel: () => void;
  cancelLabel: string;
}) {
  return (
    <div className="flex justify-end gap-2 pt-2">
      <button type="button" onClick={onCancel} className={quietButtonClass}>
        {cancelLabel}
      </button>
      <button type="submit" disabled={!isEnabled} className={primaryButtonClass}>
        {submitLabel}
      </button>
    </div>
  );
}
