// Small display rules of the studio: compact counts, the public-address guard on video links, the
// Facebook caption's length with its link, and the job banner's progress.
import { currentLocale, formatNumber } from "../../i18n";
import { parsedUrl } from "../../parse";

export function compactNumber(value: number): string {
  // One decimal at most, none when it is a zero.
  const short = (scaled: number, unit: string) => `${formatNumber(Math.round(scaled * 10) / 10, currentLocale())}${unit}`;
  if (value >= 1_000_000) return short(value / 1_000_000, "M");
  if (value >= 1_000) return short(value / 1_000, "k");
  return String(Math.round(value));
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
