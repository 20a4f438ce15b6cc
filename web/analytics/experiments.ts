// A/B experiments: each browser is put in bucket "A" or "B" of an experiment once, for good.
import { hasStorage, keep, readKept } from "../storage";

export type Variant = "A" | "B";

const bucketKey = (experiment: string) => `quvo_ab_${experiment}`;

export function getVariant(experiment: string, random: () => number = Math.random): Variant {
  if (!hasStorage()) return "A";
  const stored = readKept(bucketKey(experiment));
  if (stored === "A" || stored === "B") return stored;
  const drawn: Variant = random() < 0.5 ? "A" : "B";
  keep(bucketKey(experiment), drawn);
  return drawn;
}
