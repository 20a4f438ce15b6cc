// The brief's levers: which values each offers, how the creative ones multiply into a matrix of
// combinations, and the request body that asks the render runner for a batch.

export type LeverMode = "auto" | "fix" | "vary";
export interface LeverSetting {
  mode: LeverMode;
  values: string[];
}

export const creativeLevers = {
  hook: ["joke", "fact", "question", "statement"],
  angle: ["voice-first", "privacy", "memory", "emotional-support", "proactivity", "companionship", "get-things-done"],
  hookPattern: ["did-you-know", "what-if", "bold-claim", "relatable-pain", "pov", "surprising-stat"],
  tone: ["warm", "playful", "awe", "intimate", "urgent"],
  audience: ["everyone", "night-owls", "founders", "students", "busy-parents", "professionals"],
  cta: ["none", "soft", "direct"],
  length: ["8", "12", "15"],
} as const;

// Rotated levers change from variant to variant without multiplying the matrix.
export const rotatedLevers = {
  voice: ["aoede", "kore", "charon"],
  music: ["none", "calm", "ambient", "cinematic", "lofi"],
  background: ["none", "ambient", "cinematic", "abstract"],
} as const;

export type CreativeLever = keyof typeof creativeLevers;
export type RotatedLever = keyof typeof rotatedLevers;
export type AdLever = CreativeLever | RotatedLever;
export type LeverSettings = Record<AdLever, LeverSetting>;

export const allLevers = { ...creativeLevers, ...rotatedLevers } as const;
export const adFormats = ["vertical", "square", "horizontal"] as const;
export type AdFormat = (typeof adFormats)[number];

export const maxBatch = 50;

export function autoLevers(): LeverSettings {
  const entries = Object.keys(allLevers).map((lever) => [lever, { mode: "auto", values: [] }]);
  return Object.fromEntries(entries) as LeverSettings;
}

/** The matrix size: every varied creative lever multiplies by its chosen values (all of them when none is chosen). */
export function comboCount(levers: LeverSettings): number {
  return (Object.keys(creativeLevers) as CreativeLever[]).reduce((product, lever) => {
    const setting = levers[lever];
    if (setting.mode !== "vary") return product;
    return product * (setting.values.length > 0 ? setting.values.length : creativeLevers[lever].length);
  }, 1);
}

export type GenerationMode = "explore" | "sample";

export function variantCount(mode: GenerationMode, combos: number, sampleSize: number): number {
  return mode === "explore" ? Math.min(combos, maxBatch) : sampleSize;
}

/** A value chosen on a lever: "fix" keeps the one value, "vary" toggles it in the set. */
export function chooseValue(setting: LeverSetting, value: string): LeverSetting {
  if (setting.mode === "fix") return { mode: "fix", values: setting.values[0] === value ? [] : [value] };
  if (setting.mode === "vary") {
    const values = setting.values.includes(value) ? setting.values.filter((kept) => kept !== value) : [...setting.values, value];
    return { mode: "vary", values };
  }
  return setting;
}

export function switchMode(setting: LeverSetting, mode: LeverMode): LeverSetting {
  if (mode === "auto") return { mode, values: [] };
  if (mode === "fix") return { mode, values: setting.values.slice(0, 1) };
  return { mode, values: setting.values };
}

export interface BriefChoice {
  mode: GenerationMode;
  count: number;
  theme: string;
  formats: readonly AdFormat[];
  biasToWinners: boolean;
  levers: LeverSettings;
}

export function generateBody(brief: BriefChoice): Record<string, unknown> {
  const chosen = (setting: LeverSetting) => ({ mode: setting.mode, values: setting.values });
  const creative = Object.fromEntries(
    (Object.keys(creativeLevers) as CreativeLever[])
      .filter((lever) => brief.levers[lever].mode !== "auto")
      .map((lever) => [lever, chosen(brief.levers[lever])]),
  );
  const rotated = Object.fromEntries(
    (Object.keys(rotatedLevers) as RotatedLever[])
      .filter((lever) => brief.levers[lever].mode !== "auto")
      .map((lever) => [lever, chosen(brief.levers[lever])]),
  );
  const theme = brief.theme.trim();
  return {
    count: brief.count,
    ...(theme === "" ? {} : { theme }),
    formats: [...brief.formats],
    biasToWinners: brief.biasToWinners,
    mode: brief.mode,
    levers: creative,
    ...rotated,
  };
}
