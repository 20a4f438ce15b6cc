// Which lever values each variant of a batch gets: explore walks the matrix of the varied creative
// levers in order, sample draws from it; levers left on auto are the runner's pick (the winners' values
// when the brief leans toward them), rotated levers cycle through their set.
import { fnv1a } from "../hash";
import type { AdBrief } from "./adBrief";
import { kAllLevers, kCreativeLevers, kRecordedName, type LeverName } from "./levers";

export type LeverValues = Record<LeverName, string>;

const pick = <T>(list: readonly T[], key: string): T => list[fnv1a(key) % list.length] as T;

function matrixCell(brief: AdBrief, index: number): Partial<LeverValues> {
  const cell: Partial<LeverValues> = {};
  let rest = index;
  // The last varied lever changes fastest, so the first cells differ in one lever at a time.
  for (const name of (Object.keys(kCreativeLevers) as LeverName[]).reverse()) {
    const setting = brief.levers[name];
    if (setting === undefined) continue;
    cell[name] = setting.values[rest % setting.values.length];
    rest = Math.floor(rest / setting.values.length);
  }
  return cell;
}

function sampledCell(brief: AdBrief, seed: string, index: number): Partial<LeverValues> {
  const cell: Partial<LeverValues> = {};
  for (const name of Object.keys(kCreativeLevers) as LeverName[]) {
    const setting = brief.levers[name];
    if (setting !== undefined) cell[name] = pick(setting.values, `${seed}:${index}:${name}`);
  }
  return cell;
}

export function planVariants(brief: AdBrief, seed: string, winner: Record<string, string> | null): LeverValues[] {
  return Array.from({ length: brief.count }, (_, index) => {
    const creative = brief.mode === "explore" ? matrixCell(brief, index) : sampledCell(brief, seed, index);
    const values = {} as LeverValues;
    for (const [name, allowed] of Object.entries(kAllLevers) as [LeverName, readonly string[]][]) {
      const setting = brief.levers[name];
      const favoured = brief.biasToWinners ? winner?.[kRecordedName[name]] : undefined;
      if (name in kCreativeLevers && creative[name] !== undefined) values[name] = creative[name];
      else if (setting !== undefined) values[name] = setting.values[index % setting.values.length] as string;
      else if (favoured !== undefined && allowed.includes(favoured)) values[name] = favoured;
      else values[name] = pick(allowed, `${seed}:${index}:${name}`);
    }
    return values;
  });
}
