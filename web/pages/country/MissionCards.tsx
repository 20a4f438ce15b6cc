// The dashboard's two mission cards: a government programme and a community mission.
import { civicCategoryById } from "../../civic";
import { useTranslator } from "../../i18n";
import type { CountryMission, GovernmentProgramme } from "./countryTypes";
import { feedbackPathFor, MissionCardFrame, type JoinState } from "./MissionCardFrame";

interface CardProps<T> {
  mission: T;
  alpha3: string;
  isOpen: boolean;
  onToggle: () => void;
  joinState: JoinState;
  onJoin: () => void;
}

function Chip({ children }: { children: string }) {
  return <span className="rounded-full bg-white/5 px-2 py-0.5 text-xs text-zinc-300">{children}</span>;
}

export function ProgrammeCard({ mission, alpha3, isOpen, onToggle, joinState, onJoin }: CardProps<GovernmentProgramme>) {
  const t = useTranslator("missionCard");
  const tc = useTranslator("countryDashboard");
  const category = mission.category ? civicCategoryById(mission.category) : undefined;
  const categoryText = category ? tc(`civicCat_${category.id}`) : (mission.category ?? "").replace(/_/g, " ");
  const points = mission.points ?? 0;
  return (
    <MissionCardFrame
      icon={category?.icon ?? "🏛"}
      badge={t("governmentBadge")}
      title={mission.title ?? ""}
      description={mission.description ?? ""}
      facts={
        <div className="flex flex-wrap gap-2">
          {categoryText ? <Chip>{categoryText}</Chip> : null}
          {mission.difficulty ? <Chip>{mission.difficulty}</Chip> : null}
          {points > 0 ? <Chip>{t("points", { count: points })}</Chip> : null}
        </div>
      }
      isOpen={isOpen}
      onToggle={onToggle}
      details={
        <>
          <h4 className="font-medium text-white">{t("aboutProgram")}</h4>
          <p className="text-zinc-400">{t("aboutProgramText")}</p>
        </>
      }
      feedbackPath={feedbackPathFor(mission.category, alpha3)}
      feedbackLabel={t("governmentConcern")}
      footer={isOpen ? null : t("moreInfo")}
      joinState={joinState}
      onJoin={onJoin}
    />
  );
}

// No page answers a community mission's own address yet, so the open card offers no link to one: it
// would only land on the talk screen.
export function CommunityCard({ mission, alpha3, isOpen, onToggle, joinState, onJoin }: CardProps<CountryMission>) {
  const t = useTranslator("missionCard");
  const category = mission.category ? civicCategoryById(mission.category) : undefined;
  const steps = mission.steps ?? [];
  const completions = mission.completion_count ?? 0;
  return (
    <MissionCardFrame
      icon={category?.icon ?? "🎯"}
      badge={t("communityBadge")}
      title={mission.title ?? ""}
      description={mission.description ?? ""}
      facts={
        !isOpen && steps.length > 0 ? (
          <button type="button" onClick={onToggle} className="self-start text-xs text-sky-300 hover:text-sky-200">
            {t("seeHow", { count: steps.length })}
          </button>
        ) : null
      }
      isOpen={isOpen}
      onToggle={onToggle}
      details={
        <>
          <h4 className="font-medium text-white">{t("howToDoIt")}</h4>
          {steps.length > 0 ? (
            <ol className="flex list-decimal flex-col gap-1 pl-5 text-zinc-300">
              {steps.map((step, index) => (
                <li key={index}>{step}</li>
              ))}
            </ol>
          ) : (
            <p className="text-zinc-400">{t("stepsComingSoon")}</p>
          )}
        </>
      }
      feedbackPath={feedbackPathFor(mission.category, alpha3)}
      feedbackLabel={t("communityConcern")}
      footer={
        <>
          {t("peopleIn", { count: mission.signup_count ?? 0 })}
          {completions > 0 ? t("completed", { count: completions }) : null}
        </>
      }
      joinState={joinState}
      onJoin={onJoin}
    />
  );
}
