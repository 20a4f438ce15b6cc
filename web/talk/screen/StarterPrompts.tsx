// The starter prompts shown before any session: one click starts a typed session that asks it.
import { track } from "../../analytics";
import { useTranslator } from "../../i18n";
import type { TalkSession } from "../session";

export const starterKeys = ["starterJobs", "starterEconomy", "starterPlan"] as const;

export function StarterPrompts({ session }: { session: TalkSession | null }) {
  const t = useTranslator("talk");
  const choose = (key: (typeof starterKeys)[number]) => {
    if (!session) return;
    track("starter_prompt", { prompt: key });
    session.askStarter(t(key));
  };
  return (
    <div className="flex max-w-5xl flex-wrap justify-center gap-2">
      {starterKeys.map((key) => (
        <button
          key={key}
          type="button"
          onClick={() => choose(key)}
          className="rounded-full border border-white/15 bg-white/5 px-4 py-1.5 text-xs text-white/60 hover:bg-white/10 hover:text-white/90"
        >
          {t(key)}
        </button>
      ))}
    </div>
  );
}
