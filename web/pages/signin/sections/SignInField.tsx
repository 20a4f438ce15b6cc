// A labelled text field of the sign-in forms and the form's submit button, alike on every step.
import type { HTMLInputAutoCompleteAttribute, HTMLInputTypeAttribute } from "react";
import { fieldClass, labelClass, primaryButtonClass } from "./formStyles";

export interface SignInFieldProps {
  label: string;
  value: string;
  onType: (typed: string) => void;
  placeholder: string;
  type?: HTMLInputTypeAttribute;
  autoComplete?: HTMLInputAutoCompleteAttribute;
  inputMode?: "text" | "numeric" | "email";
  autoFocus?: boolean;
  /** "ltr" for a code, which reads left to right in every language. */
  dir?: "ltr";
  className?: string;
}

export function SignInField(props: SignInFieldProps) {
  const { label, value, onType, className = "normal-case tracking-normal", type = "text", ...input } = props;
  return (
    <label className={labelClass}>
      {label}
      <input
        {...input}
        type={type}
        value={value}
        onChange={(event) => onType(event.target.value)}
        className={`${fieldClass} ${className}`}
      />
    </label>
  );
}

export function SubmitButton({ isEnabled, label }: { isEnabled: boolean; label: string }) {
  return (
    <button type="submit" disabled={!isEnabled} className={primaryButtonClass}>
      {label}
    </button>
  );
}
