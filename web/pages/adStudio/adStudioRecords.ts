// The studio's answers read into the page's shapes. A field of the wrong kind reads as empty, so one
// odd row never breaks a tab.

export type Platform = "tiktok" | "instagram" | "facebook";
import { isRecord, type JsonRecord } from "../../decode";
export const platforms: readonly Platform[] = ["tiktok", "instagram", "facebook"];

export interface Caption {
  text: string;
  startSec: number;
  endSec: number;
}

export interface AdVariant {
  id: string;
  title: string;
  script: string;
  captions: Caption[];
  durationSec: number;
  hookType: string;
  emotion: string;
  animation: string;
  postCaptions: Partial<Record<Platform, string>>;
  mp4: { vertical?: string; square?: string; horizontal?: string };
}

export interface PostId {
  platform: string;
  id: string;
  ayrshareId: string;
  postUrl: string;
}

export interface Publication {
  platforms: string[];
  postIds: PostId[];
}

export type Decision = "approved" | "rejected";

export interface AdStudioRoot {
  variants: AdVariant[];
  approvals: Record<string, Decision>;
  published: Record<string, Publication>;
  settings: Record<string, string>;
}

export const emptyRoot: AdStudioRoot = { variants: [], approvals: {}, published: {}, settings: {} };

const defaultDurationSec = 14;

export function text(record: JsonRecord, key: string): string {
  const value = record[key];
  return typeof value === "string" ? value : "";
}

export function num(record: JsonRecord, key: string): number {
  const value = record[key];
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export function records(value: unknown): JsonRecord[] {
  return Array.isArray(value) ? value.filter(isRecord) : [];
}

function textMap<T extends string>(value: unknown, accept: (text: string) => text is T): Record<string, T> {
  if (!isRecord(value)) return {};
  return Object.fromEntries(Object.entries(value).filter((entry): entry is [string, T] => typeof entry[1] === "string" && accept(entry[1])));
}

function readVariant(record: JsonRecord): AdVariant | null {
  const id = text(record, "id");
  if (id === "") return null;
  const captions = records(record.captions).map((caption) => ({
    text: text(caption, "text"),
    startSec: num(caption, "startSec"),
    endSec: num(caption, "endSec"),
  }));
  const postCaptions = isRecord(record.postCaptions) ? record.postCaptions : {};
  const mp4 = isRecord(record.mp4) ? record.mp4 : {};
  const optional = (source: JsonRecord, key: string) => (text(source, key) === "" ? {} : { [key]: text(source, key) });
  return {
    id,
    title: text(record, "title"),
    script: text(record, "script"),
    captions,
    durationSec: typeof record.durationSec === "number" && record.durationSec > 0 ? record.durationSec : defaultDurationSec,
    hookType: text(record, "hookType"),
    emotion: text(record, "emotion"),
    animation: text(record, "animation"),
    postCaptions: { ...optional(postCaptions, "tiktok"), ...optional(postCaptions, "instagram"), ...optional(postCaptions, "facebook") },
    mp4: { ...optional(mp4, "vertical"), ...optional(mp4, "square"), ...optional(mp4, "horizontal") },
  };
}

export function readVariants(answer: unknown): AdVariant[] {
  if (!isRecord(answer)) return [];
  return records(answer.variants).flatMap((record) => readVariant(record) ?? []);
}

export function readApprovals(answer: unknown): Record<string, Decision> {
  return isRecord(answer) ? textMap(answer.approvals, (value): value is Decision => value === "approved" || value === "rejected") : {};
}

export function readPublished(answer: unknown): Record<string, Publication> {
  if (!isRecord(answer) || !isRecord(answer.published)) return {};
  return Object.fromEntries(
    Object.entries(answer.published).flatMap(([variantId, entry]) => {
      if (!isRecord(entry)) return [];
      const postIds = records(entry.postIds).map((post) => ({
        platform: text(post, "platform"),
        id: text(post, "id"),
        ayrshareId: text(post, "ayrshareId"),
        postUrl: text(post, "postUrl"),
      }));
      const listed = Array.isArray(entry.platforms) ? entry.platforms.filter((p): p is string => typeof p === "string") : [];
      return [[variantId, { platforms: listed, postIds }]];
    }),
  );
}

export function readSettings(answer: unknown): Record<string, string> {
  return isRecord(answer) ? textMap(answer.settings, (_value): _value is string => true) : {};
}

export interface PlatformFigures {
  platform: string;
  views: number;
  reach: number;
  likes: number;
  comments: number;
}

export interface VariantStats {
  organic: PlatformFigures[];
  paid: { ads: number; spend: number; impressions: number; clicks: number };
}

export function readPlatformFigures(value: unknown): PlatformFigures[] {
  return records(value).map((row) => ({
    platform: text(row, "platform"),
    views: num(row, "views"),
    reach: num(row, "reach"),
    likes: num(row, "likes"),
    comments: num(row, "comments"),
  }));
}

export function readStats(answer: unknown): Record<string, VariantStats> {
  if (!isRecord(answer) || !isRecord(answer.stats)) return {};
  return Object.fromEntries(
    Object.entries(answer.stats).flatMap(([variantId, entry]) => {
      if (!isRecord(entry)) return [];
      const organic = isRecord(entry.organic) ? readPlatformFigures(entry.organic.perPlatform) : [];
      const paid = isRecord(entry.paid) ? entry.paid : {};
      return [[variantId, { organic, paid: { ads: num(paid, "ads"), spend: num(paid, "spend"), impressions: num(paid, "impressions"), clicks: num(paid, "clicks") } }]];
    }),
  );
}

export interface GenerationJob {
  id: string;
  status: string;
  total: number;
  completed: number;
  message: string;
  error: string;
}

export function readJobs(answer: unknown): GenerationJob[] {
  if (!isRecord(answer)) return [];
  return records(answer.jobs).map((job) => ({
    id: text(job, "id"),
    status: text(job, "status"),
    total: num(job, "total"),
    completed: num(job, "completed"),
    message: text(job, "message"),
    error: text(job, "error"),
  }));
}

/** The preview and organic posts prefer the tall clip; Facebook-only posts prefer the wide one. */
export function previewVideo(variant: AdVariant): string | undefined {
  return variant.mp4.vertical ?? variant.mp4.square ?? variant.mp4.horizontal;
}

export function facebookVideo(variant: AdVariant): string | undefined {
  return variant.mp4.horizontal ?? variant.mp4.square ?? variant.mp4.vertical;
}

/** The caption a platform's post starts from: its own caption, else the title, else the script. */
export function captionFor(variant: AdVariant, platform: Platform): string {
  return variant.postCaptions[platform] || variant.title || variant.script;
}
