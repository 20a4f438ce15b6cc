// The Explore page's missions: all programmes, the person's own and those recommended for them, in
// three sub-tabs counted when not empty.
import { useState } from "react";
import { Link } from "react-router";
import type { Translator } from "../../i18n";
import { EmptyState, LoadFailure, PageTabs, type Load } from "../shared";
import { EnrolmentCard, MatchGrid, MissionCounter, missionCounts, MissionGrid, Pulse } from "../shared/missions";
import type { ExploreMissions } from "./useExploreMissions";

type SubTab = "all" | "mine" | "forYou";
const subTabs: readonly SubTab[] = ["all", "mine", "forYou"];

function SubTabContent({ tab, lists, onBrowse, t }: { tab: SubTab; lists: ExploreMissions; onBrowse: () => void; t: Translator }) {
  const empty = (which: SubTab, action?: { label: string; onClick: () => void }) => (
    <EmptyState title={t(`missions.empty.${which}.title`)} description={t(`missions.empty.${which}.description`)} action={action} />
  );
  if (tab === "all") {
    if (lists.missions.length === 0) return empty("all");
    return <MissionGrid missions={lists.missions} enrolments={lists.enrolments} />;
  }
  if (tab === "forYou") {
    if (lists.matches.length === 0) return empty("forYou");
    return <MatchGrid matches={lists.matches} />;
  }
  if (lists.enrolments.length === 0) return empty("mine", { label: t("missions.empty.mine.action"), onClick: onBrowse });
  const counts = missionCounts({ ...lists, community: [] });
  return (
    <div className="flex flex-col gap-3">
      <div className="grid grid-cols-2 gap-3">
        <MissionCounter label={t("missions.active")} value={counts.active} />
        <MissionCounter label={t("missions.completed")} value={counts.completed} />
      </div>
      {lists.enrolments.map((enrolment) => (
        <EnrolmentCard key={String(enrolment.id)} enrolment={enrolment} />
      ))}
    </div>
  );
}

export interface MissionsTabProps {
  isSignedIn: boolean;
  load: Load<ExploreMissions>;
  onRetry: () => void;
  t: Translator;
}

export function MissionsTab({ isSignedIn, load, onRetry, t }: MissionsTabProps) {
  const [tab, setTab] = useState<SubTab>("all");
  if (!isSignedIn) {
    return (
      <p className="text-sm text-zinc-400">
        {t.rich("missions.signIn", {
          link: (chunk) => (
            <Link to="/signin" className="text-white underline">
              {chunk}
            </Link>
          ),
        })}
      </p>
    );
  }
  if (load.kind === "failed") return <LoadFailure message={t("missions.loadFailed")} onRetry={onRetry} />;
  const lists = load.kind === "ready" ? load.value : null;
  const sizes: Record<SubTab, number> = {
    all: lists?.missions.length ?? 0,
    mine: lists?.enrolments.length ?? 0,
    forYou: lists?.matches.length ?? 0,
  };
  const label = (id: SubTab) => (sizes[id] > 0 ? t("missions.counted", { label: t(`missions.${id}`), count: sizes[id] }) : t(`missions.${id}`));
  return (
    <div className="flex flex-col gap-5">
      <PageTabs tabs={subTabs.map((id) => ({ id, label: label(id) }))} active={tab} onChange={(id) => setTab(id as SubTab)} />
      {lists === null ? <Pulse /> : <SubTabContent tab={tab} lists={lists} onBrowse={() => setTab("all")} t={t} />}
    </div>
  );
}
