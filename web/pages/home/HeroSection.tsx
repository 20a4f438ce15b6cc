// The full-screen hero: a lattice of particles overflowing the screen under a vignette, and the
// experiment variant's headline with its call to action.
import { Link } from "react-router";
import type { Translator } from "../../i18n";
import { ParticleOrb } from "../../orb";
import { useHeroExperiment } from "./useHeroExperiment";

const kLatticeParticles = 5000;
// 145 % of the screen, moved up and left by half the excess, so the lattice runs past every edge.
const latticeBox = { width: "145%", height: "145%", left: "-22.5%", top: "-22.5%" } as const;
const vignette = {
  background: "radial-gradient(ellipse 70% 70% at 50% 50%, transparent 30%, rgba(0,0,0,0.75) 100%)",
} as const;

export function HeroSection({ t }: { t: Translator }) {
  const { variant, recordClick } = useHeroExperiment();
  const texts = variant === "A" ? "hero.a" : "hero.b";
  return (
    <section className="relative flex h-(--page-height) min-h-[560px] items-center justify-center overflow-hidden bg-black">
      <div className="pointer-events-none absolute" style={latticeBox} aria-hidden="true">
        <ParticleOrb state="idle" shape="grid" particleCount={kLatticeParticles} className="h-full w-full" />
      </div>
      <div className="pointer-events-none absolute inset-0" style={vignette} aria-hidden="true" />
      <div className="relative flex max-w-5xl flex-col items-center gap-6 px-6 text-center">
        <h1 className="text-4xl leading-tight font-light tracking-tight text-white sm:text-5xl lg:text-6xl">
          <span className="block">{t(`${texts}.line1`)}</span>
          <span className="block text-zinc-400">{t(`${texts}.line2`)}</span>
        </h1>
        <p className="max-w-xl text-base leading-relaxed text-zinc-300 sm:text-lg">{t(`${texts}.subline`)}</p>
        <Link
          to="/talk"
          onClick={recordClick}
          className="rounded-full bg-white px-7 py-3 text-sm font-medium text-black transition-colors hover:bg-zinc-200"
        >
          {t("hero.cta")}
        </Link>
      </div>
    </section>
  );
}
