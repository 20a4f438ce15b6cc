// One variant in Review: preview, copy issues, the decision, figures once published, and publishing.
import { useState } from "react";
import { useConfirm } from "../../dialog";
import { useTranslator } from "../../i18n";
import { bestEffort, reportDropped } from "../../logging";
import { deleteVariant, postDecision } from "./adStudioApi";
import { previewVideo, type AdVariant, type Decision, type VariantStats } from "./adStudioRecords";
import { useAdStudio } from "./AdStudioStore";
import { checkAdCopy } from "./copyCheck";
import { platformsToPost, postToPlatforms } from "./reviewPublish";
import { compactNumber, isPublicVideoUrl, money, platformShort } from "./studioFormat";

type PublishState = "idle" | "publishing" | "failed" | "done";


function Figures({ stats }: { stats: VariantStats | undefined }) {
  const t = useTranslator("reviewPanel");
  if (stats === undefined || stats.organic.length === 0) return <p className="text-xs text-zinc-500">{t("noOrganic")}</p>;
  return (
    <div className="flex flex-col gap-1 text-xs text-zinc-300">
      {stats.organic.map((row) => (
        <p key={row.platform}>
          <span className="font-medium">{platformShort(row.platform)}</span>
          {` ${compactNumber(row.views)} ${t("figures.views")} · `}
          <span className={row.reach === 0 ? "text-amber-300" : ""}>{`${compactNumber(row.reach)} ${t("figures.reach")}`}</span>
          {` · ${compactNumber(row.likes)} ${t("figures.likes")}`}
          {row.comments > 0 ? ` · ${compactNumber(row.comments)} ${t("figures.comments")}` : ""}
        </p>
      ))}
      {stats.paid.ads > 0 ? (
        <p>{`${money(stats.paid.spend)} ${t("figures.spend")} · ${compactNumber(stats.paid.impressions)} ${t("figures.impressions")} · ${compactNumber(stats.paid.clicks)} ${t("figures.clicks")}`}</p>
      ) : null}
    </div>
  );
}

export function VariantCard({ variant, stats }: { variant: AdVariant; stats: VariantStats | undefined }) {
  const t = useTranslator("reviewPanel");
  const confirm = useConfirm();
  const { root, patchRoot, revalidate } = useAdStudio();
  const decision = root.approvals[variant.id];
  const publication = root.published[variant.id];
  const [live, setLive] = useState<string[]>(publication?.platforms ?? []);
  const [publishState, setPublishState] = useState<PublishState>(publication === undefined ? "idle" : platformsToPost(live).length === 0 ? "done" : "idle");
  const issues = checkAdCopy(variant);
  const video = previewVideo(variant);
  const name = variant.title || variant.id;

  const decide = async (chosen: Decision) => {
    const next = decision === chosen ? null : chosen;
    patchRoot((current) => {
      const approvals = { ...current.approvals };
      if (next === null) delete approvals[variant.id];
      else approvals[variant.id] = next;
      return { ...current, approvals };
    });
    await postDecision(variant.id, next);
    await revalidate();
  };

  const remove = async () => {
    if (!(await confirm.ask(t("confirmDelete", { name })))) return;
    const answer = await deleteVariant(variant.id).catch(reportDropped("VariantCard: deleteVariant", null));
    if (answer === null || !answer.ok) {
      await confirm.tell(t("deleteFailed"));
      return;
    }
    await revalidate();
  };

  const publish = async () => {
    if (!isPublicVideoUrl(video)) {
      await confirm.tell(t("noPublicUrl"));
      return;
    }
    if (!(await confirm.ask(t("confirmPublish", { name })))) return;
    setPublishState("publishing");
    const targets = platformsToPost(live);
    const succeeded = await postToPlatforms(variant, targets, video);
    const nowLive = [...live, ...succeeded];
    setLive(nowLive);
    if (platformsToPost(nowLive).length > 0) {
      setPublishState("failed");
      await revalidate();
      return;
    }
    setPublishState("done");
    if (decision !== "approved") {
      patchRoot((current) => ({ ...current, approvals: { ...current.approvals, [variant.id]: "approved" } }));
      await postDecision(variant.id, "approved");
    }
    await revalidate();
  };

  const decisionButton = (chosen: Decision, label: string, activeClass: string) => (
    <button
      type="button"
      aria-pressed={decision === chosen}
      disabled={chosen === "approved" && issues.length > 0 && decision !== "approved"}
      title={chosen === "approved" && issues.length > 0 ? t("resolveIssues") : undefined}
      onClick={() => bestEffort(decide(chosen), "recording a decision")}
      className={`rounded-full px-3 py-1 text-xs disabled:cursor-not-allowed disabled:opacity-40 ${decision === chosen ? activeClass : "bg-white/10 text-zinc-200"}`}
    >
      {label}
    </button>
  );

  return (
    <article className="flex flex-col gap-2 rounded-xl border border-white/10 bg-white/5 p-3" data-testid="variant-card">
      {confirm.dialog}
      {video === undefined ? (
        <div className="flex aspect-[9/16] max-h-80 items-center justify-center rounded-lg bg-black text-xs text-zinc-500">{t("noPreview")}</div>
      ) : (
        <video src={`${video}#t=2`} controls loop className="max-h-80 rounded-lg bg-black" />
      )}
      <div className="flex items-center justify-between gap-2 text-xs text-zinc-400">
        <span>{[variant.hookType, variant.emotion, variant.animation].filter((part) => part !== "").join(" · ")}</span>
        <button type="button" onClick={() => bestEffort(remove(), "deleting a variant")} className="text-rose-300 hover:text-rose-200">
          {t("delete")}
        </button>
      </div>
      <h3 className="font-medium">{variant.title}</h3>
      <p className="whitespace-pre-line text-sm text-zinc-300">{variant.script}</p>
      {issues.length > 0 ? (
        <ul className="flex flex-col gap-0.5 text-xs text-amber-300" data-testid="copy-issues">
          {issues.map((issue) => (
            <li key={issue}>{`⚠ ${issue}`}</li>
          ))}
          <li className="text-zinc-400">{t("resolveIssues")}</li>
        </ul>
      ) : null}
      <div className="flex flex-wrap items-center gap-2">
        {decisionButton("approved", t("approve"), "bg-emerald-500 text-black")}
        {decisionButton("rejected", t("reject"), "bg-rose-500 text-black")}
        <button
          type="button"
          disabled={publishState === "publishing" || publishState === "done"}
          onClick={() => bestEffort(publish(), "publishing a variant")}
          className="ml-auto rounded-full bg-sky-500/20 px-3 py-1 text-xs text-sky-100 disabled:opacity-60"
        >
          {t(`publish.${publishState}`)}
        </button>
      </div>
      {publication === undefined ? null : <Figures stats={stats} />}
    </article>
  );
}
