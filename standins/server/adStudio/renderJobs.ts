// The render runner's jobs: a batch renders one variant every few seconds; the studio sees the
// progress on its next look, which is when the finished variants join the library.
import { HttpError } from "../http/httpError";
import type { AdRenderJob, AdStudioState } from "./state";
import type { AdBrief } from "./adBrief";
import { renderedVariant } from "./renderedCopy";
import type { LeverValues } from "./renderPlan";

export const kRenderStepMs = 1_500;
const kKeptJobs = 10;

export function isRendering(studio: AdStudioState): boolean {
  return studio.jobs.some((job) => job.status === "running");
}

export function startRender(
  studio: AdStudioState,
  jobId: string,
  brief: AdBrief,
  plan: LeverValues[],
  startedAt: string,
): AdRenderJob {
  if (isRendering(studio)) throw new HttpError(409, "A render is already running. Try again in a minute.");
  const job: AdRenderJob = {
    id: jobId,
    status: "running",
    total: plan.length,
    completed: 0,
    message: "",
    error: null,
    startedAt,
    plan,
    formats: brief.formats,
    theme: brief.theme,
  };
  studio.jobs.unshift(job);
  studio.jobs.splice(kKeptJobs);
  return job;
}

export function advanceRenders(studio: AdStudioState, now: number, variantId: () => string): void {
  for (const job of studio.jobs) {
    if (job.status !== "running") continue;
    const started = Date.parse(job.startedAt);
    const due = Math.min(job.total, Math.floor((now - started) / kRenderStepMs));
    while (job.completed < due) {
      const values = job.plan[job.completed] as LeverValues;
      const finishedAt = new Date(started + (job.completed + 1) * kRenderStepMs).toISOString();
      studio.variants.push(renderedVariant(variantId(), values, job.formats, job.theme, finishedAt));
      job.completed += 1;
    }
    if (job.completed >= job.total) {
      job.status = "done";
      job.message = `all ${job.total} variants uploaded`;
      job.plan = [];
    } else {
      job.message = `rendering variant ${job.completed + 1} (${job.formats.join(", ")})`;
    }
  }
}

export function jobView(job: AdRenderJob): Omit<AdRenderJob, "plan" | "formats" | "theme"> {
  const { plan: _plan, formats: _formats, theme: _theme, ...view } = job;
  return view;
}
