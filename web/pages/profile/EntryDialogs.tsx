// The dialogs that add or edit an education, health-goal or career entry. Closing one drops its form.
import { useState, type ReactNode } from "react";
import { useTranslator } from "../../i18n";
import { TitledDialog } from "../../dialog";
import { DialogButtons, Field, SelectField } from "./Field";
import { healthCategories, newEntryId, type CareerGoal, type Education, type HealthGoal } from "./profileRecords";

interface EntryDialogProps<T> {
  /** The entry being edited, or the pre-filled fields of a new one. */
  initial: Partial<T>;
  isEditing: boolean;
  onSave: (entry: T) => void;
  onClose: () => void;
}

function useEntryForm<T>(initial: Partial<T>, defaults: T) {
  const [form, setForm] = useState<T>({ ...defaults, ...initial });
  const set = <K extends keyof T>(key: K) => (value: T[K]) => setForm((current) => ({ ...current, [key]: value }));
  return { form, set };
}

function EntryForm({ children, onSubmit }: { children: ReactNode; onSubmit: () => void }) {
  return (
    <form
      className="flex flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        onSubmit();
      }}
    >
      {children}
    </form>
  );
}

export function EducationDialog({ initial, isEditing, onSave, onClose }: EntryDialogProps<Education>) {
  const t = useTranslator("profile");
  const { form, set } = useEntryForm<Education>(initial, {
    id: newEntryId(),
    institution: "",
    degree: "",
    field: "",
    gpa: "",
    graduationYear: "",
  });
  const isComplete = form.institution.trim() !== "";
  return (
    <TitledDialog title={isEditing ? t("education.editTitle") : t("education.addTitle")} onClose={onClose}>
      <EntryForm onSubmit={() => isComplete && onSave(form)}>
        <Field label={t("education.institution")} placeholder={t("education.institutionHint")} value={form.institution} onType={set("institution")} />
        <Field label={t("education.degree")} placeholder={t("education.degreeHint")} value={form.degree} onType={set("degree")} />
        <Field label={t("education.field")} placeholder={t("education.fieldHint")} value={form.field} onType={set("field")} />
        <Field
          label={t("education.year")}
          placeholder={t("education.yearHint")}
          inputMode="numeric"
          value={form.graduationYear}
          onType={set("graduationYear")}
        />
        <Field label={t("education.gpa")} placeholder={t("education.gpaHint")} inputMode="decimal" value={form.gpa} onType={set("gpa")} />
        <DialogButtons submitLabel={isEditing ? t("save") : t("add")} isEnabled={isComplete} onCancel={onClose} cancelLabel={t("cancel")} />
      </EntryForm>
    </TitledDialog>
  );
}

export function HealthGoalDialog({ initial, isEditing, onSave, onClose }: EntryDialogProps<HealthGoal>) {
  const t = useTranslator("profile");
  const { form, set } = useEntryForm<HealthGoal>(initial, {
    id: newEntryId(),
    category: "fitness",
    description: "",
    target: "",
    timeline: "",
  });
  const isComplete = (form.description ?? "").trim() !== "";
  return (
    <TitledDialog title={isEditing ? t("health.editTitle") : t("health.addTitle")} onClose={onClose}>
      <EntryForm onSubmit={() => isComplete && onSave(form)}>
        <SelectField
          label={t("health.category")}
          value={form.category}
          onChoose={set("category")}
          options={healthCategories.map((category) => [category, t(`healthCategory.${category}`)] as const)}
        />
        <Field label={t("health.goal")} placeholder={t("health.goalHint")} value={form.description ?? ""} onType={set("description")} />
        <Field label={t("health.target")} placeholder={t("health.targetHint")} value={form.target ?? ""} onType={set("target")} />
        <Field label={t("health.timeline")} placeholder={t("health.timelineHint")} value={form.timeline ?? ""} onType={set("timeline")} />
        <DialogButtons submitLabel={isEditing ? t("save") : t("add")} isEnabled={isComplete} onCancel={onClose} cancelLabel={t("cancel")} />
      </EntryForm>
    </TitledDialog>
  );
}

export function CareerDialog({ initial, isEditing, onSave, onClose }: EntryDialogProps<CareerGoal>) {
  const t = useTranslator("profile");
  const { form, set } = useEntryForm<CareerGoal>(initial, {
    id: newEntryId(),
    title: "",
    description: "",
    targetRole: "",
    timeline: "",
    company: "",
    isCurrent: false,
  });
  const isComplete = form.title.trim() !== "";
  return (
    <TitledDialog title={isEditing ? t("career.editTitle") : t("career.addTitle")} onClose={onClose}>
      <EntryForm onSubmit={() => isComplete && onSave(form)}>
        <Field label={t("career.title")} placeholder={t("career.titleHint")} value={form.title} onType={set("title")} />
        <Field label={t("career.role")} placeholder={t("career.roleHint")} value={form.targetRole} onType={set("targetRole")} />
        <Field label={t("career.company")} placeholder={t("career.companyHint")} value={form.company} onType={set("company")} />
        <Field
          label={t("career.description")}
          placeholder={t("career.descriptionHint")}
          rows={2}
          value={form.description}
          onType={set("description")}
        />
        <label className="flex items-center gap-2 text-sm text-zinc-300">
          <input
            type="checkbox"
            checked={form.isCurrent}
            onChange={(event) => set("isCurrent")(event.target.checked)}
            className="rounded border-white/20 bg-white/5"
          />
          {t("career.current")}
        </label>
        <Field
          label={form.isCurrent ? t("career.since") : t("career.timeline")}
          placeholder={form.isCurrent ? t("career.sinceHint") : t("career.timelineHint")}
          value={form.timeline}
          onType={set("timeline")}
        />
        <DialogButtons submitLabel={isEditing ? t("save") : t("add")} isEnabled={isComplete} onCancel={onClose} cancelLabel={t("cancel")} />
      </EntryForm>
    </TitledDialog>
  );
}
