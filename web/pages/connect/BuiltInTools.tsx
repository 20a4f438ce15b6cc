// The tools the assistant has without any account, listed under the connections.
import type { Translator } from "../../i18n";
import { builtInTools } from "./builtInTools";

export function BuiltInTools({ t }: { t: Translator }) {
  return (
    <section className="flex flex-col gap-4">
      <h2 className="text-sm font-medium tracking-wide text-zinc-300">{t("builtInHeading")}</h2>
      <ul className="grid grid-cols-1 gap-3 sm:grid-cols-2">
        {builtInTools.map((tool) => (
          <li key={tool} className="flex flex-col gap-0.5 rounded-xl border border-white/10 px-4 py-3">
            <span className="text-sm text-white">{t(`${tool}Name`)}</span>
            <span className="text-xs text-zinc-500">{t(`${tool}Desc`)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
