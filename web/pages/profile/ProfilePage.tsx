// The profile page: identity, education, skills on the wheel, health goals and career, with
// suggestions from what the assistant learned and a QR code of the referral link to share.
import { useMemo, useState } from "react";
import { useTranslator } from "../../i18n";
import { useFlash, useReferralLink } from "../shared";
import { SkillWheel, useSkillLabels } from "../shared/skills";
import { CareerDialog, EducationDialog, HealthGoalDialog } from "./EntryDialogs";
import { IdentityCard } from "./IdentityCard";
import { careerRole, careerTimeline, educationDetail, healthGoalLine, skillDetail } from "./listLines";
import { ListSection } from "./ListSection";
import type { ListChange } from "./listChange";
import type { CareerGoal, Education, EntryOf, HealthGoal, Identity, ListName, Skill } from "./profileRecords";
import { ShareDialog } from "./ShareDialog";
import { SkillCard } from "./SkillCard";
import { skillContext } from "./skillContext";
import { SkillDialog } from "./SkillDialog";
import { suggestionsFrom, type Suggestion } from "./suggestions";
import { SuggestionsSection } from "./SuggestionsSection";
import { useProfile } from "./useProfile";
import type { SkillDialogStart } from "./useSkillDialog";

const identitySavedMs = 2500;

type OpenDialog =
  | { kind: "education"; initial: Partial<Education>; isEditing: boolean }
  | { kind: "health"; initial: Partial<HealthGoal>; isEditing: boolean }
  | { kind: "career"; initial: Partial<CareerGoal>; isEditing: boolean }
  | { kind: "skill"; start: SkillDialogStart }
  | { kind: "share" }
  | null;

export default function ProfilePage() {
  const t = useTranslator("profile");
  const labels = useSkillLabels();
  const profile = useProfile();
  const shareLink = useReferralLink() ?? null;
  const [dialog, setDialog] = useState<OpenDialog>(null);
  const [identityDraft, setIdentityDraft] = useState<Identity | null>(null);
  const [openSkill, setOpenSkill] = useState<{ name: string; category: string } | null>(null);
  const [identitySaved, showIdentitySaved] = useFlash(identitySavedMs);

  const { identity, rest } = profile;
  const lists = rest?.lists;
  const close = () => setDialog(null);
  const ownedSkillNames = useMemo(() => new Set((lists?.skills ?? []).map((skill) => skill.name.toLowerCase())), [lists]);
  const suggestions = useMemo(
    () => (identity && rest ? suggestionsFrom(rest.facts, identity, rest.lists, new Set(rest.dismissed)) : []),
    [identity, rest],
  );

  const addSuggestion = (suggestion: Suggestion) => {
    profile.dismiss(suggestion.id);
    const base = identity ?? { name: "", bio: "", location: "" };
    switch (suggestion.kind) {
      case "name":
      case "location":
      case "bio":
        return setIdentityDraft({ ...base, [suggestion.kind]: suggestion.value });
      case "skill":
        return setDialog({ kind: "skill", start: { kind: "new", name: suggestion.value } });
      case "occupation":
        return setDialog({ kind: "career", initial: { title: suggestion.value, targetRole: suggestion.value }, isEditing: false });
      case "healthGoal":
        return setDialog({ kind: "health", initial: { description: suggestion.value }, isEditing: false });
    }
  };

  const saveEntry =
    <L extends ListName>(list: L, isEditing: boolean) =>
    (entry: EntryOf<L>) => {
      profile.changeList({ list, kind: isEditing ? "edit" : "add", entry } as ListChange);
      close();
    };

  const saveSkill = (skill: Skill) => {
    const isKnown = lists?.skills.some((entry) => entry.id === skill.id) ?? false;
    profile.changeList({ list: "skills", kind: isKnown ? "edit" : "add", entry: skill });
    close();
  };

  const ownedSkill = openSkill ? lists?.skills.find((skill) => skill.name.toLowerCase() === openSkill.name.toLowerCase()) : undefined;

  return (
    <main className="min-h-full bg-black px-6 py-12 text-white">
      <div className="mx-auto flex w-full max-w-2xl flex-col gap-6">
        <div className="flex items-center gap-3">
          <h1 className="text-xs font-medium uppercase tracking-wider text-zinc-500">{t("title")}</h1>
          {profile.isSavingLists ? (
            <span className="text-xs text-zinc-500">{t("saving")}</span>
          ) : profile.isListsSaved ? (
            <span className="text-xs text-emerald-400">{t("saved")}</span>
          ) : null}
        </div>
        <IdentityCard
          identity={identity}
          draft={identityDraft}
          onEdit={setIdentityDraft}
          onClose={() => setIdentityDraft(null)}
          onSave={async (typed) => {
            await profile.saveIdentity(typed);
            showIdentitySaved(true);
          }}
          isSaved={identitySaved !== null}
          shareLink={shareLink}
          onShare={() => setDialog({ kind: "share" })}
        />
        <SuggestionsSection suggestions={suggestions} onAdd={addSuggestion} onDismiss={(suggestion) => profile.dismiss(suggestion.id)} />
        <ListSection
          title={t("sections.education")}
          emptyText={t("empty.education")}
          rows={(lists?.education ?? []).map((entry) => ({ id: entry.id, title: entry.institution, lines: [educationDetail(entry, t)] }))}
          onAdd={() => setDialog({ kind: "education", initial: {}, isEditing: false })}
          onEdit={(id) => {
            const entry = lists?.education.find((candidate) => candidate.id === id);
            if (entry) setDialog({ kind: "education", initial: entry, isEditing: true });
          }}
          onRemove={(id) => profile.changeList({ list: "education", kind: "remove", id })}
        />
        <ListSection
          title={t("sections.skills")}
          rows={(lists?.skills ?? []).map((entry) => ({
            id: entry.id,
            title: labels.skillLabel(entry.name),
            lines: [skillDetail(entry, t, labels)],
          }))}
          onAdd={() => setDialog({ kind: "skill", start: { kind: "new" } })}
          onEdit={(id) => {
            const entry = lists?.skills.find((candidate) => candidate.id === id);
            if (entry) setDialog({ kind: "skill", start: { kind: "edit", skill: entry } });
          }}
          onRemove={(id) => profile.changeList({ list: "skills", kind: "remove", id })}
        >
          <SkillWheel
            userSkillNames={ownedSkillNames}
            maxWidth="100%"
            selectedSkill={openSkill?.name ?? null}
            onSkillClick={(name, category) => setOpenSkill({ name, category })}
            onBackgroundClick={() => setOpenSkill(null)}
          />
          {openSkill && lists && rest ? (
            <SkillCard
              name={openSkill.name}
              category={openSkill.category}
              lines={skillContext(openSkill, lists.careerGoals, lists.education, lists.skills, rest.facts)}
              isOwned={ownedSkill !== undefined}
              onAdd={() => setDialog({ kind: "skill", start: { kind: "proficiency", ...openSkill } })}
              onEdit={() => ownedSkill && setDialog({ kind: "skill", start: { kind: "edit", skill: ownedSkill } })}
              onRemove={() => ownedSkill && profile.changeList({ list: "skills", kind: "remove", id: ownedSkill.id })}
              onClose={() => setOpenSkill(null)}
            />
          ) : null}
        </ListSection>
        <ListSection
          title={t("sections.health")}
          emptyText={t("empty.health")}
          rows={(lists?.healthGoals ?? []).map((entry) => ({ id: entry.id, title: healthGoalLine(entry, t), lines: [] }))}
          onAdd={() => setDialog({ kind: "health", initial: {}, isEditing: false })}
          onEdit={(id) => {
            const entry = lists?.healthGoals.find((candidate) => candidate.id === id);
            if (entry) setDialog({ kind: "health", initial: entry, isEditing: true });
          }}
          onRemove={(id) => profile.changeList({ list: "healthGoals", kind: "remove", id })}
        />
        <ListSection
          title={t("sections.career")}
          emptyText={t("empty.career")}
          rows={(lists?.careerGoals ?? []).map((entry) => ({
            id: entry.id,
            title: entry.title,
            lines: [careerRole(entry, t), entry.description, careerTimeline(entry, t)],
          }))}
          onAdd={() => setDialog({ kind: "career", initial: {}, isEditing: false })}
          onEdit={(id) => {
            const entry = lists?.careerGoals.find((candidate) => candidate.id === id);
            if (entry) setDialog({ kind: "career", initial: entry, isEditing: true });
          }}
          onRemove={(id) => profile.changeList({ list: "careerGoals", kind: "remove", id })}
        />
      </div>
      {dialog?.kind === "education" ? (
        <EducationDialog {...dialog} onClose={close} onSave={saveEntry("education", dialog.isEditing)} />
      ) : null}
      {dialog?.kind === "health" ? (
        <HealthGoalDialog {...dialog} onClose={close} onSave={saveEntry("healthGoals", dialog.isEditing)} />
      ) : null}
      {dialog?.kind === "career" ? (
        <CareerDialog {...dialog} onClose={close} onSave={saveEntry("careerGoals", dialog.isEditing)} />
      ) : null}
      {dialog?.kind === "skill" ? <SkillDialog start={dialog.start} onSave={saveSkill} onClose={close} /> : null}
      {dialog?.kind === "share" && shareLink ? <ShareDialog link={shareLink} onClose={close} /> : null}
    </main>
  );
}
