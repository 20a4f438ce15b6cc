// "/missions/:id": one government programme with its details and the join or leave button.
import { Link, useParams } from "react-router";
import { useHasAuthToken } from "../../api";
import { formatDate, readDate, useLocale, useTranslator } from "../../i18n";
import { SignInPrompt } from "./SignInPrompt";
import { useMissionDetail, type MissionDetail } from "./useMissionDetail";
import { Badge, capitalised, difficultyTone, statusTone, isJoinable, Pulse, type Mission } from "../shared/missions";

function Fact({ label, value }: { label: string; value: string }) {
  return (
    <div className="flex justify-between gap-4 border-b border-white/5 py-2 text-sm last:border-0">
      <dt className="text-zinc-500">{label}</dt>
      <dd className="text-right text-zinc-200">{value}</dd>
    </div>
  );
}

function MissionView({ mission, isEnrolled, detail }: { mission: Mission; isEnrolled: boolean; detail: MissionDetail }) {
  const t = useTranslator("missionDetail");
  const locale = useLocale();
  // A mission without a readable start or end shows no such line.
  const date = (text: string | undefined) => (readDate(text) === null ? "" : formatDate(text, "shortDate", locale));
  const starts = date(mission.startDate);
  const ends = date(mission.endDate);
  const button = "w-full rounded-full px-5 py-3 text-sm font-medium transition-colors disabled:cursor-not-allowed disabled:opacity-40";

  return (
    <article className="flex flex-col gap-5">
      <div className="flex flex-wrap items-center gap-2">
        <Badge tone={statusTone(mission.status)}>{capitalised(mission.status)}</Badge>
        <Badge tone={difficultyTone(mission.difficultyLevel)}>{capitalised(mission.difficultyLevel)}</Badge>
        {isEnrolled ? <Badge tone="blue">{t("enrolled")}</Badge> : null}
      </div>
      <div className="flex flex-col gap-2">
        <h1 className="text-2xl font-semibold">{mission.title}</h1>
        <p className="text-sm leading-relaxed text-zinc-400">{mission.description}</p>
      </div>
      <section className="rounded-2xl border border-white/10 bg-zinc-950 p-4">
        <h2 className="mb-2 text-xs font-medium uppercase tracking-wider text-zinc-500">{t("details")}</h2>
        <dl>
          <Fact label={t("participants")} value={`${mission.currentParticipants ?? 0} / ${mission.maxParticipants ?? 0}`} />
          <Fact label={t("duration")} value={t("hoursEstimated", { hours: mission.estimatedDuration ?? 0 })} />
          <Fact label={t("type")} value={capitalised(mission.missionType)} />
          <Fact label={t("location")} value={mission.location ?? ""} />
          {starts ? <Fact label={t("starts")} value={starts} /> : null}
          {ends ? <Fact label={t("ends")} value={ends} /> : null}
          {mission.goalName ? <Fact label={t("goal")} value={mission.goalName} /> : null}
        </dl>
      </section>
      {detail.failure !== undefined ? (
        <p role="alert" className="text-sm text-red-400">
          {detail.failure ?? t("failed")}
        </p>
      ) : null}
      {isEnrolled ? (
        <button
          type="button"
          disabled={detail.isBusy}
          onClick={() => void detail.leave()}
          className={`${button} border border-white/20 text-white hover:border-white/40`}
        >
          {detail.isBusy ? t("leaving") : t("leave")}
        </button>
      ) : (
        <button
          type="button"
          disabled={detail.isBusy || !isJoinable(mission.status)}
          onClick={() => void detail.join()}
          className={`${button} bg-white text-black hover:bg-zinc-200`}
        >
          {detail.isBusy ? t("joining") : t("join")}
        </button>
      )}
    </article>
  );
}

export function MissionDetailPage() {
  const t = useTranslator("missionDetail");
  const { id = "" } = useParams();
  const isSignedIn = useHasAuthToken();
  const detail = useMissionDetail(id, isSignedIn);

  return (
    <main className="min-h-full bg-black px-6 py-12 text-white">
      <div className="mx-auto flex w-full max-w-2xl flex-col gap-6">
        <Link to="/missions" className="text-sm text-zinc-400 hover:text-white">
          ← {t("back")}
        </Link>
        {!isSignedIn ? (
          <SignInPrompt link={t("signIn")} rest={t("signInRest")} />
        ) : detail.load.kind === "loading" ? (
          <Pulse />
        ) : detail.load.kind === "failed" ? (
          <div className="flex flex-col gap-2 rounded-2xl border border-white/10 bg-zinc-950 p-6 text-center">
            <h1 className="text-lg font-medium">{t("notFound")}</h1>
            <p className="text-sm text-zinc-400">{t("notFoundHint")}</p>
          </div>
        ) : (
          <MissionView mission={detail.load.value.mission} isEnrolled={detail.load.value.isEnrolled} detail={detail} />
        )}
      </div>
    </main>
  );
}
