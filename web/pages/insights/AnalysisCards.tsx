// The cards of the insights, actions and skills tabs.
import { formatDate, readDate, useLocale, type Translator } from "../../i18n";
import { EmptyState } from "../shared";
import { categoryTint, chipClass, neutralTint, priorityTint, recommendationTint } from "./chips";
import { Chip } from "./Chip";
import type { Insight, Recommendation, SkillGap } from "./insightRecords";
import { levelIndex, skillLevels, skillPercent } from "./skillProgress";

const cardClass = "flex flex-col gap-2 rounded-2xl border border-white/10 bg-white/[0.03] p-4 text-left";

export function InsightCards({ insights, onChoose, t }: { insights: Insight[]; onChoose: (id: string) => void; t: Translator }) {
  const locale = useLocale();
  if (insights.length === 0) return <EmptyState title={t("emptyTitle")} description={t("emptyDescription")} />;
  return (
    <ul className="flex flex-col gap-3">
      {insights.map((insight) => {
        return (
          <li key={insight.id}>
            <button
              type="button"
              onClick={() => onChoose(insight.id)}
              aria-label={insight.title}
              data-read={insight.read}
              className={`${cardClass} w-full hover:border-white/25`}
            >
              <div className="flex items-center gap-2">
                <Chip group="categories" value={insight.category} tints={categoryTint} t={t} />
                <Chip group="priorities" value={insight.priority} tints={priorityTint} t={t} />
                {!insight.read ? <span aria-label={t("insights.unread")} className="size-2 rounded-full bg-sky-400" /> : null}
                {readDate(insight.generatedAt) !== null ? (
                  <span className="ml-auto text-xs text-zinc-500">{formatDate(insight.generatedAt, "monthDay", locale)}</span>
                ) : null}
              </div>
              <p className="text-sm font-medium text-white">{insight.title}</p>
              <p className="text-sm text-zinc-400">{insight.body}</p>
              {insight.action ? <p className="text-sm text-sky-300">{insight.action}</p> : null}
            </button>
          </li>
        );
      })}
    </ul>
  );
}

export function ActionCards({ recommendations, t }: { recommendations: Recommendation[]; t: Translator }) {
  if (recommendations.length === 0) return <EmptyState title={t("emptyTitle")} description={t("emptyDescription")} />;
  return (
    <ul className="flex flex-col gap-3">
      {recommendations.map((r) => (
        <li key={r.id} className={cardClass}>
          <div className="flex items-center gap-2">
            <Chip group="recommendationTypes" value={r.type} tints={recommendationTint} t={t} />
            <span className="text-xs text-zinc-500">{t("actions.confident", { confidence: r.confidence })}</span>
          </div>
          <p className="text-sm font-medium">{r.title}</p>
          <p className="text-sm text-zinc-400">{r.description}</p>
          {r.reasoning ? <p className="text-xs italic text-zinc-500">{r.reasoning}</p> : null}
        </li>
      ))}
    </ul>
  );
}

function levelName(level: unknown, t: Translator): string {
  const index = levelIndex(level);
  const name = index === undefined ? undefined : skillLevels[index];
  return name === undefined ? String(level ?? "") : t(`levels.${name}`);
}

export function SkillCards({ skillGaps, t }: { skillGaps: SkillGap[]; t: Translator }) {
  if (skillGaps.length === 0) return <EmptyState title={t("emptyTitle")} description={t("emptyDescription")} />;
  return (
    <ul className="flex flex-col gap-3">
      {skillGaps.map((gap) => {
        const percent = skillPercent(gap.currentLevel, gap.targetLevel);
        const current = levelIndex(gap.currentLevel) ?? 0;
        return (
          <li key={gap.id} className={cardClass}>
            <div className="flex items-center gap-2">
              <p className="text-sm font-medium">{gap.skillName}</p>
              <Chip group="priorities" value={gap.priority} tints={priorityTint} t={t} />
              <span className="ml-auto text-xs text-zinc-500">{gap.estimatedTime}</span>
            </div>
            <p className="text-xs text-zinc-400">
              {current <= 0 ? t("skills.notStarted") : levelName(gap.currentLevel, t)} {t("skills.to")}{" "}
              {levelName(gap.targetLevel ?? "expert", t)}
            </p>
            <div className="flex items-center gap-3">
              <div className="h-1.5 flex-1 overflow-hidden rounded-full bg-white/10">
                <div className="h-full rounded-full bg-sky-400" style={{ width: `${percent}%` }} />
              </div>
              <span className="text-xs text-zinc-400">{percent}%</span>
            </div>
            {gap.learningPath.length > 0 ? (
              <div className="flex flex-col gap-1">
                <p className={`${chipClass} self-start ${neutralTint}`}>{t("skills.learningPath")}</p>
                <ol className="list-decimal pl-5 text-xs text-zinc-400">
                  {gap.learningPath.map((step, index) => (
                    <li key={index}>{step}</li>
                  ))}
                </ol>
              </div>
            ) : null}
          </li>
        );
      })}
    </ul>
  );
}
