// "/missions": government programmes and community missions in three tabs, "My" first.
import { useState } from "react";
import { useHasAuthToken } from "../../api";
import { useTranslator } from "../../i18n";
import { EmptyState, LoadFailure, PageTabs } from "../shared";
import { SignInPrompt } from "./SignInPrompt";
import { useMissionLists } from "./useMissionLists";
import { CommunityMissionCard, EnrolmentCard, MatchGrid, MissionGrid, MissionCounter, missionCounts, Pulse, type MissionLists } from "../shared/missions";

type Tab = "all" | "mine" | "forYou";
const kUnknownCount = "—";

function TabContent({ tab, lists, onBrowse }: { tab: Tab; lists: MissionLists; onBrowse: () => void }) {
  const t = useTranslator("missions");
  const counts = missionCounts(lists);
  if (tab === "all") {
    if (lists.missions.length === 0) return <EmptyState title={t("empty.all.title")} description={t("empty.all.description")} />;
    return <MissionGrid missions={lists.missions} enrolments={lists.enrolments} />;
  }
  if (tab === "forYou") {
    if (lists.matches.length === 0) return <EmptyState title={t("empty.forYou.title")} description={t("empty.forYou.description")} />;
    return <MatchGrid matches={lists.matches} />;
  }
  if (lists.community.length === 0 && lists.enrolments.length === 0) {
    return (
      <EmptyState
        title={t("empty.mine.title")}
        description={t("empty.mine.description")}
        action={{ label: t("empty.mine.action"), onClick: onBrowse }}
      />
    );
  }
  return (
    <div className="flex flex-col gap-4">
      <div className="grid grid-cols-2 gap-3">
        <MissionCounter label={t("active")} value={counts.active} />
        <MissionCounter label={t("completed")} value={counts.completed} />
      </div>
      {lists.community.map((mission) => (
        <CommunityMissionCard key={String(mission.id)} mission={mission} />
      ))}
      {lists.enrolments.length > 0 ? (
        <>
          <h2 className="mt-2 text-sm font-medium uppercase tracking-wider text-zinc-400">{t("governmentPrograms")}</h2>
          {lists.enrolments.map((enrolment) => (
            <EnrolmentCard key={String(enrolment.id)} enrolment={enrolment} />
          ))}
        </>
      ) : null}
    </div>
  );
}

export default function MissionsPage() {
  const t = useTranslator("missions");
  const isSignedIn = useHasAuthToken();
  const { load, reload: retry } = useMissionLists(isSignedIn);
  const [tab, setTab] = useState<Tab>("mine");
  const counts = load.kind === "ready" ? missionCounts(load.value) : null;
  // Until the lists are in, a tab's count is unknown, not zero.
  const countOf = (tab: Tab) => (counts === null ? kUnknownCount : counts[tab]);

  return (
    <main className="min-h-full bg-black px-6 py-12 text-white">
      <div className="mx-auto flex w-full max-w-3xl flex-col gap-6">
        <header className="flex flex-col gap-2">
          <h1 className="text-2xl font-semibold">{t("title")}</h1>
          <p className="text-sm text-zinc-400">{t("lead")}</p>
        </header>
        {!isSignedIn ? (
          <SignInPrompt link={t("signIn")} rest={t("signInRest")} />
        ) : (
          <>
            <PageTabs
              tabs={[
                { id: "all", label: t("tabs.all", { count: countOf("all") }) },
                { id: "mine", label: t("tabs.mine", { count: countOf("mine") }) },
                { id: "forYou", label: t("tabs.forYou", { count: countOf("forYou") }) },
              ]}
              active={tab}
              onChange={(id) => setTab(id as Tab)}
            />
            {load.kind === "loading" ? (
              <Pulse />
            ) : load.kind === "failed" ? (
              <LoadFailure message={t("loadFailed")} onRetry={retry} />
            ) : (
              <TabContent tab={tab} lists={load.value} onBrowse={() => setTab("all")} />
            )}
          </>
        )}
      </div>
    </main>
  );
}
