// A titled list with "+ Add" that opens its form in place; the form closes once it has saved.
import { useState, type ReactNode } from "react";
import type { Translator } from "../../i18n";

export interface AddableSectionProps {
  title: string;
  form: (close: () => void) => ReactNode;
  children: ReactNode;
  t: Translator;
}

export function AddableSection({ title, form, children, t }: AddableSectionProps) {
  const [isAdding, setAdding] = useState(false);
  return (
    <section className="flex flex-col gap-3">
      <div className="flex items-center justify-between">
        <h2 className="text-xs uppercase tracking-wider text-zinc-500">{title}</h2>
        <button type="button" onClick={() => setAdding(!isAdding)} className="text-xs text-zinc-300 hover:text-white">
          {isAdding ? t("cancel") : t("add")}
        </button>
      </div>
      {isAdding ? form(() => setAdding(false)) : null}
      {children}
    </section>
  );
}
