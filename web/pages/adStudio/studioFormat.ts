// Small display rules of the studio: compact counts, money and rates, the public-address guard on video
// links, the Facebook caption's length with its link, and the job banner's progress.
import { parsedUrl } from "../../parse";

// The studio's figures read the same in every interface language: a point before the decimals and no
// grouping, so that 999,950 views are "1000k" and never "1,000k" or "1.000k".

/** Millions keep their one decimal; thousands drop a ".0". */
export function compactNumber(value: number): string {
  if (value >= 1_000_000) return `${(value / 1_000_000).toFixed(1)}M`;
  if (value >= 1_000) return `${(value / 1_000).toFixed(1).replace(/\.0$/, "")}k`;
  return String(Math.round(value));
}

export function money(value: number | null): string {
  return value === null ? "—" : `$${value.toFixed(2)}`;
}

export function percent(value: number | null): string {
  return value === null ? "—" : `${value.toFixed(2)}%`;
}

/** Only an absolute web address can be fetched by the posting service; local renders and other schemes cannot. */
export function isPublicVideoUrl(address: string | undefined): address is string {
  if (address === undefined || address === "") return false;
  const url = parsedUrl(address);
  return url !== null && (url.protocol === "https:" || url.protocol === "http:");
}

// Past this many characters Facebook folds the post behind "See more", hiding the appended link.
export const facebookFoldChars = 125;

export function facebookPostLength(caption: string, link: string): number {
  return caption.length + 1 + link.length;
}

export interface JobProgressInput {
  status: string;
  total: number;
  completed: number;
}

/** The bar's width in percent: never under 6 so a fresh job still shows a sliver. */
export function jobProgressPercent(job: JobProgressInput): number {
  const percent = job.status === "done" ? 100 : Math.min(100, Math.round((job.completed / Math.max(job.total, job.completed, 1)) * 100));
  return Math.max(6, percent);
}

const platformInitials: Readonly<Record<string, string>> = { tiktok: "TT", instagram: "IG", facebook: "FB" };

/** The network's initials in figure rows; an unknown network keeps its name. */
export function platformShort(platform: string): string {
  return platformInitials[platform] ?? platform;
}
