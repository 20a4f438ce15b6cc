// The due phrase in the interface language.
import type { Translator } from "../../../i18n";
import { formatDueIn } from "./formatDueIn";

export function dueText(t: Translator, dueAtMs: number, nowMs: number): string {
  const phrase = formatDueIn(dueAtMs, nowMs);
  return "n" in phrase ? t(`due.${phrase.unit}`, { n: phrase.n }) : t(`due.${phrase.unit}`);
}
