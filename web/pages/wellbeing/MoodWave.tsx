// The newest moods drawn as a wave by the particle orb, in a black panel.
import { useMemo } from "react";
import type { Translator } from "../../i18n";
import { DataVizLayout, ParticleOrb, type OrbColour } from "../../orb";

const kWaveColour: OrbColour = [0.04, 0.16, 0.05];
const kWavePoints = 4000;

export function MoodWave({ moods, t }: { moods: readonly number[]; t: Translator }) {
  const positions = useMemo(() => DataVizLayout({ kind: "wave", values: moods }, kWavePoints), [moods]);
  return (
    <section className="flex flex-col gap-3">
      <h2 className="text-xs uppercase tracking-wider text-zinc-500">{t("trend")}</h2>
      <div className="h-64 overflow-hidden rounded-2xl border border-white/10 bg-black">
        <ParticleOrb
          state="idle"
          shape="data-viz"
          customPositions={positions}
          color={kWaveColour}
          particleCount={kWavePoints}
          className="h-full w-full"
        />
      </div>
      <p className="text-xs text-zinc-500">{moods.length > 0 ? t("trendFooter", { n: moods.length }) : t("trendEmpty")}</p>
    </section>
  );
}
