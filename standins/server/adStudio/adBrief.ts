// Reads a batch brief as the studio posts it; anything the runner could not render is a 400.
import { badRequest } from "../http/httpError";
import { arrayField, isObject, optionalString, type JsonObject } from "../http/fields";
import type { AdFormat } from "./state";
import { kAllLevers, kCreativeLevers, kRotatedLevers, type LeverName, type LeverSetting } from "./levers";
import { kAdFormats } from "./media";

export const kMaxBatch = 50;

export interface AdBrief {
  count: number;
  theme: string | null;
  formats: AdFormat[];
  biasToWinners: boolean;
  mode: "explore" | "sample";
  levers: Partial<Record<LeverName, LeverSetting>>;
}

function leverSetting(name: LeverName, value: unknown): LeverSetting {
  if (!isObject(value)) throw badRequest(`"${name}" must be an object with "mode" and "values"`);
  const { mode, values } = value;
  if (mode !== "fix" && mode !== "vary") throw badRequest(`"${name}.mode" must be "fix" or "vary"`);
  if (!Array.isArray(values)) throw badRequest(`"${name}.values" must be a list`);
  const allowed = kAllLevers[name];
  for (const item of values) {
    if (typeof item !== "string" || !allowed.includes(item)) {
      throw badRequest(`"${name}" has no value ${JSON.stringify(item)}; it takes ${allowed.join(", ")}`);
    }
  }
  const distinct = [...new Set(values as string[])];
  if (mode === "fix" && distinct.length !== 1) throw badRequest(`"${name}" on "fix" takes exactly one value`);
  // "vary" with nothing chosen means every value of the lever.
  return { mode, values: distinct.length === 0 ? [...allowed] : distinct };
}

export function parseBrief(body: JsonObject): AdBrief {
  const { count, mode, biasToWinners } = body;
  if (typeof count !== "number" || !Number.isInteger(count) || count < 1 || count > kMaxBatch) {
    throw badRequest(`"count" must be a whole number from 1 to ${kMaxBatch}`);
  }
  if (mode !== "explore" && mode !== "sample") throw badRequest(`"mode" must be "explore" or "sample"`);
  if (biasToWinners !== undefined && typeof biasToWinners !== "boolean") throw badRequest(`"biasToWinners" must be true or false`);
  const formats = arrayField(body, "formats");
  if (formats.length === 0) throw badRequest(`"formats" must name at least one format`);
  for (const format of formats) {
    if (typeof format !== "string" || !(kAdFormats as readonly string[]).includes(format)) {
      throw badRequest(`"formats" takes ${kAdFormats.join(", ")}`);
    }
  }
  const theme = optionalString(body, "theme")?.trim() ?? "";
  if (theme.length > 200) throw badRequest(`"theme" is limited to 200 characters`);

  const levers: Partial<Record<LeverName, LeverSetting>> = {};
  const creative = body.levers ?? {};
  if (!isObject(creative)) throw badRequest(`"levers" must be an object`);
  for (const [name, value] of Object.entries(creative)) {
    if (!(name in kCreativeLevers)) throw badRequest(`"levers" has no lever "${name}"`);
    levers[name as LeverName] = leverSetting(name as LeverName, value);
  }
  for (const name of Object.keys(kRotatedLevers) as LeverName[]) {
    if (body[name] !== undefined && body[name] !== null) levers[name] = leverSetting(name, body[name]);
  }
  return {
    count,
    theme: theme === "" ? null : theme,
    formats: [...new Set(formats as AdFormat[])],
    biasToWinners: biasToWinners ?? false,
    mode,
    levers,
  };
}
