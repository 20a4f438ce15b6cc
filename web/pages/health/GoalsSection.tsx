// The health goals: progress bars, the add form and removal; the list is shared with Profile.
import { useState } from "react";
import type { Translator } from "../../i18n";
import { AddableSection } from "./AddableSection";
import { fieldClass, removeButtonClass, saveButtonClass } from "./formStyles";
import { goalView, newGoal, type GoalInput } from "./healthGoals";
import { progressTint, tintFill } from "./tints";
import type { JsonRecord } from "../../decode";

function GoalForm({ onSave, t }: { onSave: (input: GoalInput) => void; t: Translator }) {
  const [input, setInput] = useState<GoalInput>({ name: "", description: "", target: "", unit: "" });
  const field = (key: keyof GoalInput, placeholder: string, type = "text") => (
    <input
      type={type}
      aria-label={placeholder}
      placeholder={placeholder}
      value={input[key]}
      onChange={(event) => setInput({ ...input, [key]: event.target.value })}
      className={fieldClass}
    />
  );
  return (
    <form
      className="flex flex-col gap-2 rounded-2xl border border-white/10 p-4"
      onSubmit={(event) => {
        event.preventDefault();
        if (input.name.trim() !== "") onSave(input);
      }}
    >
      {field("name", t("goals.name"))}
      {field("description", t("goals.description"))}
      <div className="grid grid-cols-2 gap-2">
        {field("target", t("goals.target"), "number")}
        {field("unit", t("goals.unit"))}
      </div>
      <button type="submit" disabled={input.name.trim() === ""} className={saveButtonClass}>
        {t("goals.save")}
      </button>
    </form>
  );
}

export function GoalsSection({ goals, save, t }: { goals: JsonRecord[]; save: (next: JsonRecord[]) => void; t: Translator }) {
  return (
    <AddableSection
      title={t("goals.title")}
      t={t}
      form={(close) => (
        <GoalForm
          t={t}
          onSave={(input) => {
            save([...goals, newGoal(input, Date.now())]);
            close();
          }}
        />
      )}
    >
      {goals.length === 0 ? <p className="text-sm text-zinc-500">{t("goals.empty")}</p> : null}
      <ul className="flex flex-col gap-2">
        {goals.map((goal, index) => {
          const view = goalView(goal);
          return (
            <li key={index} className="group flex flex-col gap-2 rounded-2xl border border-white/10 bg-white/[0.03] p-4">
              <div className="flex items-center justify-between gap-3">
                <p className="text-sm font-medium">{view.name}</p>
                <div className="flex items-center gap-3">
                  <button
                    type="button"
                    onClick={() => save(goals.filter((other) => other !== goal))}
                    className={removeButtonClass}
                  >
                    {t("remove")}
                  </button>
                  <span className="text-sm text-zinc-300">{view.percent}%</span>
                </div>
              </div>
              {view.description ? <p className="text-xs text-zinc-500">{view.description}</p> : null}
              <div className="h-1.5 overflow-hidden rounded-full bg-white/10">
                <div
                  className={`h-full rounded-full ${tintFill[progressTint(view.percent)]}`}
                  style={{ width: `${view.percent}%` }}
                />
              </div>
              {view.current !== undefined && view.target !== undefined ? (
                <p className="text-xs text-zinc-500">
                  {view.current} / {view.target} {view.unit}
                </p>
              ) : null}
            </li>
          );
        })}
      </ul>
    </AddableSection>
  );
}
