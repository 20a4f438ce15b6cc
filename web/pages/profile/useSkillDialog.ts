// The two steps of the skill dialog: choosing the skill (from a category or typed), then how well
// the person knows it. A custom name is reported to the server once.
import { useState } from "react";
import { categoryOfSkill, SKILL_CATEGORIES } from "../shared/skills";
import { reportCustomSkill } from "./profileApi";
import { newEntryId, type Proficiency, type Skill } from "./profileRecords";
import { rememberCustomSkill } from "./profileStore";
import { normaliseSkillName } from "./skillName";
import { reportDropped } from "../../logging";

export type SkillDialogStart =
  | { kind: "new"; name?: string }
  | { kind: "proficiency"; name: string; category: string }
  | { kind: "edit"; skill: Skill };

const firstCategory = SKILL_CATEGORIES[0]!.name;

function opening(start: SkillDialogStart) {
  if (start.kind === "edit") {
    const { skill } = start;
    return { step: "proficiency" as const, isCustom: false, category: skill.category ?? firstCategory, name: skill.name, proficiency: skill.proficiency, years: skill.years ?? "" };
  }
  if (start.kind === "proficiency") {
    return { step: "proficiency" as const, isCustom: false, category: start.category, name: start.name, proficiency: "intermediate" as Proficiency, years: "" };
  }
  const known = start.name ? categoryOfSkill(start.name) : undefined;
  return {
    step: "search" as const,
    isCustom: start.name !== undefined && known === undefined,
    category: known?.name ?? firstCategory,
    name: start.name ?? "",
    proficiency: "intermediate" as Proficiency,
    years: "",
  };
}

export function useSkillDialog(start: SkillDialogStart, onSave: (skill: Skill) => void) {
  const [state, setState] = useState(() => opening(start));
  const isEditing = start.kind === "edit";
  const update = (change: Partial<typeof state>) => setState((current) => ({ ...current, ...change }));

  const next = () => {
    if (state.name.trim() === "") return;
    if (!state.isCustom) return update({ step: "proficiency" });
    const name = normaliseSkillName(state.name);
    update({ step: "proficiency", name });
    rememberCustomSkill(name)
      .then((isNew) => isNew && reportCustomSkill(name))
      .catch(reportDropped("useSkillDialog: rememberCustomSkill"));
  };

  const save = () => {
    const id = start.kind === "edit" ? start.skill.id : newEntryId();
    const kept = start.kind === "edit" ? start.skill : {};
    onSave({ ...kept, id, name: state.name, proficiency: state.proficiency, years: state.years.trim(), category: state.category });
  };

  return {
    ...state,
    isEditing,
    canGoOn: state.name.trim() !== "",
    chooseCategory: (category: string) => update({ category, name: state.isCustom ? state.name : "" }),
    chooseSkill: (name: string) => update({ name }),
    typeCustomName: (name: string) => update({ name }),
    useCustomName: () => update({ isCustom: true, name: "" }),
    useSkillList: () => update({ isCustom: false, name: "" }),
    changeSkill: () => update({ step: "search" }),
    chooseProficiency: (proficiency: Proficiency) => update({ proficiency }),
    typeYears: (years: string) => update({ years }),
    next,
    save,
  };
}
