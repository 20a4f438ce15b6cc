// The transition below the hero: a kicker, a title, an introduction and the four pillar cards.
import { Link } from "react-router";
import { track } from "../../analytics";
import type { Translator } from "../../i18n";
import { useSeePillarPath } from "./useSeePillarPath";

type PillarKey = "See" | "Learn" | "Act" | "Live";

const kFixedPaths: Readonly<Record<Exclude<PillarKey, "See">, string>> = {
  Learn: "/learn",
  Act: "/missions",
  Live: "/talk",
};

const kPillars: readonly PillarKey[] = ["See", "Learn", "Act", "Live"];

export function PillarCards({ t }: { t: Translator }) {
  const seePath = useSeePillarPath();
  return (
    <section className="bg-black px-6 py-24">
      <div className="mx-auto flex max-w-5xl flex-col gap-10">
        <header className="flex max-w-2xl flex-col gap-3">
          <p className="text-xs tracking-[0.2em] text-zinc-500 uppercase">{t("transitionKicker")}</p>
          <h2 className="text-3xl font-light tracking-tight text-white sm:text-4xl">{t("transitionTitle")}</h2>
          <p className="text-base leading-relaxed text-zinc-400">{t("transitionIntro")}</p>
        </header>
        <ul className="grid gap-4 sm:grid-cols-2">
          {kPillars.map((pillar) => (
            <li key={pillar} className="flex">
              <Link
                to={pillar === "See" ? seePath : kFixedPaths[pillar]}
                onClick={() => track("transition_cta", { pillar })}
                className="group flex w-full flex-col gap-3 rounded-2xl border border-white/10 bg-zinc-950/70 p-6 transition-colors hover:border-white/30"
              >
                <h3 className="text-xl font-medium text-white">{t(`pillar${pillar}Title`)}</h3>
                <p className="text-sm leading-relaxed text-zinc-400">{t(`pillar${pillar}Body`)}</p>
                <span className="mt-auto flex items-center gap-2 text-sm text-white">
                  {t(`pillar${pillar}Cta`)}
                  <span aria-hidden="true" className="transition-transform group-hover:translate-x-1 rtl:-scale-x-100">
                    →
                  </span>
                </span>
              </Link>
            </li>
          ))}
        </ul>
      </div>
    </section>
  );
}
