// One lever of the brief: auto, fix or vary, and its values as chips.
import { useTranslator } from "../../i18n";
import { allLevers, chooseValue, creativeLevers, switchMode, type AdLever, type LeverMode, type LeverSetting } from "./levers";

export function LeverRow({ lever, setting, onChange }: { lever: AdLever; setting: LeverSetting; onChange: (setting: LeverSetting) => void }) {
  const t = useTranslator("briefPanel");
  const multiplies = setting.mode === "vary" && lever in creativeLevers;
  return (
    <div className="flex flex-wrap items-center gap-2 rounded-lg border border-white/10 px-3 py-2 text-sm" data-testid={`lever-${lever}`}>
      <span className="w-32 shrink-0 text-zinc-300">{t(`levers.${lever}`)}</span>
      {(["auto", "fix", "vary"] as LeverMode[]).map((mode) => (
        <button
          key={mode}
          type="button"
          aria-pressed={setting.mode === mode}
          onClick={() => onChange(switchMode(setting, mode))}
          className={`rounded px-2 py-0.5 text-xs ${setting.mode === mode ? "bg-white text-black" : "bg-white/5 text-zinc-400"}`}
        >
          {t(`leverModes.${mode}`)}
        </button>
      ))}
      {setting.mode === "auto"
        ? null
        : allLevers[lever].map((value) => (
            <button
              key={value}
              type="button"
              aria-pressed={setting.values.includes(value)}
              onClick={() => onChange(chooseValue(setting, value))}
              className={`rounded-full px-2 py-0.5 text-xs ${setting.values.includes(value) ? "bg-sky-500/30 text-sky-100" : "bg-white/5 text-zinc-400"}`}
            >
              {value}
            </button>
          ))}
      {multiplies ? <span className="text-xs text-amber-300">{t("multiplies", { count: setting.values.length || allLevers[lever].length })}</span> : null}
    </div>
  );
}
