// One number of the health picture, or "No data" where it is missing.
import type { Translator } from "../../i18n";
import { tintText, type Tint } from "./tints";

export interface TileProps {
  label: string;
  value?: string;
  unit?: string;
  note?: string;
  tint?: Tint;
  t: Translator;
}

export function Tile({ label, value, unit, note, tint, t }: TileProps) {
  return (
    <div className="flex flex-col gap-1 rounded-2xl border border-white/10 bg-white/[0.03] p-4">
      <p className="text-xs uppercase tracking-wider text-zinc-500">{label}</p>
      {value === undefined ? (
        <p className="text-sm text-zinc-500">{t("noData")}</p>
      ) : (
        <p className={`text-2xl font-light ${tint ? tintText[tint] : "text-white"}`}>
          {value}
          {unit ? <span className="ml-1 text-sm text-zinc-400">{unit}</span> : null}
        </p>
      )}
      {note ? <p className="text-xs text-zinc-500">{note}</p> : null}
    </div>
  );
}
