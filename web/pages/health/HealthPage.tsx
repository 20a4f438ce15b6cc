// The health page at "/health": Apple Health numbers, goals with a score, own and clinical records.
import { useHasAuthToken } from "../../api";
import { useTranslator } from "../../i18n";
import { healthSource } from "../../platform";
import { PageColumn } from "../shared";
import { AppleHealthSections } from "./AppleHealthSections";
import { ClinicalSection } from "./ClinicalSection";
import { GoalsSection } from "./GoalsSection";
import { healthScore, kHealthGoalsKey } from "./healthGoals";
import { kHealthRecordsKey } from "./healthRecords";
import { RecordsSection } from "./RecordsSection";
import { ScoreRing } from "./ScoreRing";
import { useClinicalRecords, useHealthSummary, useStoredList } from "./useHealth";

function SignedInHealth() {
  const t = useTranslator("health");
  const summary = useHealthSummary();
  const goals = useStoredList(kHealthGoalsKey);
  const records = useStoredList(kHealthRecordsKey);
  const clinical = useClinicalRecords();
  const score = healthScore(goals.entries);
  return (
    <PageColumn title={t("title")} subtitle={t("subtitle")}>
      <AppleHealthSections source={healthSource()} summary={summary} t={t} />
      {score.total > 0 ? <ScoreRing {...score} t={t} /> : null}
      <GoalsSection goals={goals.entries} save={goals.save} t={t} />
      <RecordsSection records={records.entries} save={records.save} t={t} />
      <ClinicalSection records={clinical.records} onRetry={clinical.retry} t={t} />
    </PageColumn>
  );
}

export default function HealthPage() {
  const t = useTranslator("health");
  const signedIn = useHasAuthToken();
  if (!signedIn) {
    return (
      <PageColumn title={t("title")} subtitle={t("subtitle")}>
        <p className="text-sm text-zinc-400">{t("signedOut")}</p>
      </PageColumn>
    );
  }
  return <SignedInHealth />;
}
