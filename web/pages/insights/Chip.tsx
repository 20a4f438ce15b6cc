// A small label: a known value through the translation table, any other as the server wrote it.
import type { Translator } from "../../i18n";
import { chipClass, neutralTint } from "./chips";

export function Chip({ group, value, tints, t }: { group: string; value: string; tints: Readonly<Record<string, string>>; t: Translator }) {
  if (value === "") return null;
  const tint = tints[value];
  return <span className={`${chipClass} ${tint ?? neutralTint}`}>{tint ? t(`${group}.${value}`) : value}</span>;
}
