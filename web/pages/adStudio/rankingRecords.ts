// The Rankings and Paid (Meta) answers read into the tabs' shapes.
import { num, readPlatformFigures, records, text, type PlatformFigures } from "./adStudioRecords";
import { isRecord, type JsonRecord } from "../../decode";

export interface RankedVariant {
  variantId: string;
  title: string;
  script: string;
  hookType: string;
  video: string | undefined;
  score: number;
  views: number;
  reach: number;
  engagementRate: number;
  spend: number;
  perPlatform: PlatformFigures[];
  fetchedAt: string;
}

export interface LeverLift {
  value: string;
  lift: number;
  count: number;
}

export interface Rankings {
  variants: RankedVariant[];
  sampleSize: number;
  levers: Record<string, LeverLift[]>;
}

export const emptyRankings: Rankings = { variants: [], sampleSize: 0, levers: {} };

export function readLeaderboard(answer: unknown): RankedVariant[] {
  if (!isRecord(answer)) return [];
  return records(answer.variants).map((row) => {
    const mp4: JsonRecord = isRecord(row.mp4) ? row.mp4 : {};
    return {
      variantId: text(row, "variantId"),
      title: text(row, "title"),
      script: text(row, "script"),
      hookType: text(row, "hookType"),
      video: [text(mp4, "vertical"), text(mp4, "square"), text(mp4, "horizontal")].find((address) => address !== ""),
      score: num(row, "score"),
      views: num(row, "views"),
      reach: num(row, "reach"),
      engagementRate: num(row, "engagementRate"),
      spend: num(row, "spend"),
      perPlatform: readPlatformFigures(row.perPlatform),
      fetchedAt: text(row, "fetchedAt"),
    };
  });
}

export function readLeverStats(answer: unknown): Pick<Rankings, "sampleSize" | "levers"> {
  if (!isRecord(answer) || !isRecord(answer.levers)) return { sampleSize: 0, levers: {} };
  const levers = Object.fromEntries(
    Object.entries(answer.levers).map(([lever, rows]) => [lever, records(rows).map((row) => ({ value: text(row, "value"), lift: num(row, "lift"), count: num(row, "count") }))]),
  );
  return { sampleSize: num(answer, "sampleSize"), levers };
}

/** The lift bar's width: the size of the lift, at most the whole bar. */
export function liftBarPercent(lift: number): number {
  return Math.min(Math.abs(lift), 100);
}

export interface MetaRow {
  key: string;
  installs: number;
  spend: number | null;
  cpi: number | null;
  ctr: number | null;
}

export type MetaSummary =
  | { configured: false; message: string }
  | { configured: true; totals: { installs: number; spend: number | null; cpi: number | null; ctr: number | null }; byCountry: MetaRow[]; byOs: MetaRow[]; byCreative: MetaRow[]; fetchedAt: string };

const optionalNumber = (record: JsonRecord, key: string): number | null => {
  const value = record[key];
  return typeof value === "number" && Number.isFinite(value) ? value : null;
};

function readMetaRows(value: unknown): MetaRow[] {
  return records(value).map((row) => ({
    key: text(row, "key"),
    installs: num(row, "installs"),
    spend: optionalNumber(row, "spend"),
    cpi: optionalNumber(row, "cpi"),
    ctr: optionalNumber(row, "ctr"),
  }));
}

export function readMetaSummary(answer: unknown): MetaSummary {
  if (!isRecord(answer) || answer.configured !== true) return { configured: false, message: isRecord(answer) ? text(answer, "message") : "" };
  const totals: JsonRecord = isRecord(answer.totals) ? answer.totals : {};
  return {
    configured: true,
    totals: { installs: num(totals, "installs"), spend: optionalNumber(totals, "spend"), cpi: optionalNumber(totals, "cpi"), ctr: optionalNumber(totals, "ctr") },
    byCountry: readMetaRows(answer.byCountry),
    byOs: readMetaRows(answer.byOs),
    byCreative: readMetaRows(answer.byCreative),
    fetchedAt: text(answer, "fetchedAt"),
  };
}
