// The render jobs above the tabs, polled every 3 seconds while the studio is open. While any job runs,
// every second poll also revalidates the studio data, so new variants appear as they finish; a job seen
// running that has ended revalidates once more, so the variants finished after the last reload show too.
import { useEffect, useState } from "react";
import { useTranslator } from "../../i18n";
import { bestEffort } from "../../logging";
import { studioJson } from "./adStudioApi";
import { readJobs, type GenerationJob } from "./adStudioRecords";
import { useAdStudio } from "./AdStudioStore";
import { jobProgressPercent } from "./studioFormat";

const pollMs = 3000;

function useJobs(): GenerationJob[] {
  const { revalidate } = useAdStudio();
  const [jobs, setJobs] = useState<GenerationJob[]>([]);
  useEffect(() => {
    let polls = 0;
    let stopped = false;
    let seenRunning = new Set<string>();
    const poll = async () => {
      // A failed poll rejects; bestEffort below reports it once.
      const fresh = readJobs(await studioJson("/jobs"));
      if (stopped) return;
      setJobs(fresh);
      polls += 1;
      const running = new Set(fresh.filter((job) => job.status === "running").map((job) => job.id));
      const hasEnded = [...seenRunning].some((id) => !running.has(id));
      seenRunning = running;
      if (hasEnded || (polls % 2 === 0 && running.size > 0)) await revalidate();
    };
    bestEffort(poll(), "polling the render jobs");
    const timer = setInterval(() => bestEffort(poll(), "polling the render jobs"), pollMs);
    return () => {
      stopped = true;
      clearInterval(timer);
    };
  }, [revalidate]);
  return jobs;
}

function JobCard({ job, onHide }: { job: GenerationJob; onHide: () => void }) {
  const t = useTranslator("briefPanel");
  const failed = job.status === "error";
  const done = job.status === "done";
  return (
    <div className={`rounded-xl border p-3 text-sm ${failed ? "border-rose-500/40 bg-rose-500/5" : "border-white/10 bg-white/5"}`} data-testid="job-card">
      <div className="flex items-start justify-between gap-3">
        <div className="flex items-start gap-2">
          {!failed && !done ? <span className="mt-1 h-3 w-3 animate-spin rounded-full border-2 border-zinc-500 border-t-white" aria-hidden /> : null}
          <div>
            {failed ? (
              <>
                <p className="font-medium text-rose-300">{t("jobs.failed")}</p>
                <p className="text-xs text-zinc-400">{job.error || t("jobs.seeLogs")}</p>
              </>
            ) : done ? (
              <>
                <p className="font-medium text-emerald-300">{`${t("jobs.genDone", { count: job.completed })} ✓`}</p>
                <p className="text-xs text-zinc-400">{t("jobs.allInReview")}</p>
              </>
            ) : (
              <>
                <p className="font-medium">{t("jobs.generating", { count: job.total > 0 ? String(job.total) : "…" })}</p>
                <p className="text-xs text-zinc-400">
                  {t("jobs.progress", {
                    completed: job.completed,
                    total: job.total === 0 ? "?" : String(job.total),
                    message: job.message || t("jobs.starting"),
                  })}
                </p>
              </>
            )}
          </div>
        </div>
        <button type="button" onClick={onHide} aria-label={t("jobs.hide")} className="text-zinc-500 hover:text-white">
          ×
        </button>
      </div>
      {failed ? null : (
        <div className="mt-2 h-1.5 overflow-hidden rounded-full bg-white/10">
          <div className="h-full rounded-full bg-emerald-400" style={{ width: `${jobProgressPercent(job)}%` }} data-testid="job-bar" />
        </div>
      )}
    </div>
  );
}

export function JobBanner() {
  const jobs = useJobs();
  const [hidden, setHidden] = useState<ReadonlySet<string>>(new Set());
  const shown = jobs.filter((job) => !hidden.has(job.id));
  if (shown.length === 0) return null;
  return (
    <div className="flex flex-col gap-2">
      {shown.map((job) => (
        <JobCard key={job.id} job={job} onHide={() => setHidden((current) => new Set([...current, job.id]))} />
      ))}
    </div>
  );
}
