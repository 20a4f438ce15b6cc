// The paid (Meta) summary: without a Meta token the server says so; the stand-in has one only when
// it was given the figures to answer (--meta-figures), for every date preset or per preset.
import { readFileSync } from "node:fs";
import { badRequest } from "../http/httpError";
import { isObject, type JsonObject } from "../http/fields";

export const kDatePresets = ["last_7d", "last_14d", "last_30d", "maximum"] as const;

export const kMetaNotConfigured = { configured: false, message: "META_ADS_ACCESS_TOKEN is not set on the server." };

function isSummary(value: unknown): value is JsonObject {
  return isObject(value) && isObject(value.totals) && ["byCountry", "byOs", "byCreative"].every((key) => Array.isArray(value[key]));
}

/** The figures file's summaries by preset, or a reason it cannot be used. */
export function readMetaFigures(path: string): Record<string, JsonObject> | string {
  let parsed: unknown;
  try {
    parsed = JSON.parse(readFileSync(path, "utf8"));
  } catch (error) {
    return `cannot read ${path}: ${error instanceof Error ? error.message : String(error)}`;
  }
  if (isSummary(parsed)) return Object.fromEntries(kDatePresets.map((preset) => [preset, parsed]));
  if (!isObject(parsed)) return `${path} must hold a JSON object`;
  const byPreset: Record<string, JsonObject> = {};
  for (const preset of kDatePresets) {
    const summary = parsed[preset];
    if (summary === undefined) continue;
    if (!isSummary(summary)) return `${path}: "${preset}" needs "totals", "byCountry", "byOs" and "byCreative"`;
    byPreset[preset] = summary;
  }
  if (Object.keys(byPreset).length === 0) return `${path} holds no summary (totals, byCountry, byOs, byCreative)`;
  return byPreset;
}

export function metaSummary(
  figures: Record<string, JsonObject> | null,
  datePreset: string,
  fetchedAt: string,
): Record<string, unknown> {
  if (!(kDatePresets as readonly string[]).includes(datePreset)) {
    throw badRequest(`"datePreset" must be one of ${kDatePresets.join(", ")}`);
  }
  if (figures === null) return kMetaNotConfigured;
  const summary = figures[datePreset];
  if (summary === undefined) return { configured: true, message: `No figures for ${datePreset}.`, datePreset, fetchedAt, totals: {}, byCountry: [], byOs: [], byCreative: [] };
  return { configured: true, message: "", datePreset, fetchedAt, ...summary };
}
