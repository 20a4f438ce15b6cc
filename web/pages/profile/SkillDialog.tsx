// "Add skill": the skill from the taxonomy or typed, then its proficiency and years.
import { useTranslator } from "../../i18n";
import { SKILL_CATEGORIES, useSkillLabels } from "../shared/skills";
import { TitledDialog } from "../../dialog";
import { DialogButtons, Field, SelectField } from "./Field";
import { proficiencies, type Skill } from "./profileRecords";
import { labelClass, linkButtonClass } from "./profileStyles";
import { useSkillDialog, type SkillDialogStart } from "./useSkillDialog";

export function SkillDialog({ start, onSave, onClose }: { start: SkillDialogStart; onSave: (skill: Skill) => void; onClose: () => void }) {
  const t = useTranslator("profile");
  const { skillLabel, categoryLabel } = useSkillLabels();
  const dialog = useSkillDialog(start, onSave);
  const categoryOptions = SKILL_CATEGORIES.map((category) => [category.name, categoryLabel(category.name)] as const);
  const skillsOfCategory = SKILL_CATEGORIES.find((category) => category.name === dialog.category)?.children ?? [];
  const title = dialog.isEditing
    ? t("skillDialog.editTitle", { name: skillLabel(dialog.name) })
    : dialog.step === "proficiency"
      ? skillLabel(dialog.name)
      : t("skillDialog.addTitle");

  return (
    <TitledDialog title={title} onClose={onClose}>
      {dialog.step === "search" ? (
        <form
          className="flex flex-col gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            dialog.next();
          }}
        >
          <SelectField label={t("skillDialog.category")} value={dialog.category} onChoose={dialog.chooseCategory} options={categoryOptions} />
          {dialog.isCustom ? (
            <>
              <Field
                label={t("skillDialog.customName")}
                placeholder={t("skillDialog.customNameHint")}
                value={dialog.name}
                onType={dialog.typeCustomName}
              />
              <button type="button" onClick={dialog.useSkillList} className={`self-start ${linkButtonClass}`}>
                {t("skillDialog.backToList")}
              </button>
            </>
          ) : (
            <>
              <SelectField
                label={t("skillDialog.skill")}
                value={dialog.name}
                onChoose={dialog.chooseSkill}
                options={[["", t("skillDialog.selectSkill")], ...skillsOfCategory.map((name) => [name, skillLabel(name)] as const)]}
              />
              <button type="button" onClick={dialog.useCustomName} className={`self-start ${linkButtonClass}`}>
                {t("skillDialog.addCustom")}
              </button>
            </>
          )}
          <DialogButtons submitLabel={t("skillDialog.next")} isEnabled={dialog.canGoOn} onCancel={onClose} cancelLabel={t("cancel")} />
        </form>
      ) : (
        <form
          className="flex flex-col gap-3"
          onSubmit={(event) => {
            event.preventDefault();
            dialog.save();
          }}
        >
          {!dialog.isEditing ? (
            <button type="button" onClick={dialog.changeSkill} className={`self-start ${linkButtonClass}`}>
              {t("skillDialog.changeSkill")}
            </button>
          ) : null}
          <div className="flex flex-col">
            <span className="text-base text-white">{skillLabel(dialog.name)}</span>
            <span className="text-xs text-zinc-500">{categoryLabel(dialog.category)}</span>
          </div>
          <div className={labelClass} role="group" aria-label={t("skillDialog.proficiency")}>
            {t("skillDialog.proficiency")}
            <div className="grid grid-cols-2 gap-2 sm:grid-cols-4">
              {proficiencies.map((level) => (
                <button
                  key={level}
                  type="button"
                  aria-pressed={dialog.proficiency === level}
                  onClick={() => dialog.chooseProficiency(level)}
                  className="rounded-lg border border-white/15 px-2 py-2 text-xs text-zinc-300 hover:border-white/40 aria-pressed:border-white aria-pressed:bg-white aria-pressed:text-black"
                >
                  {t(`proficiency.${level}`)}
                </button>
              ))}
            </div>
          </div>
          <Field label={t("skillDialog.years")} placeholder={t("skillDialog.yearsHint")} inputMode="numeric" value={dialog.years} onType={dialog.typeYears} />
          <DialogButtons
            submitLabel={dialog.isEditing ? t("save") : t("skillDialog.addToProfile")}
            isEnabled
            onCancel={onClose}
            cancelLabel={t("cancel")}
          />
        </form>
      )}
    </TitledDialog>
  );
}
