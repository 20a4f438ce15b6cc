// The health score: the share of goals completed, as a ring and in words.
import type { Translator } from "../../i18n";
import { progressTint, tintStroke } from "./tints";

const kRadius = 36;
const kStroke = 8;
const kCircumference = 2 * Math.PI * kRadius;

export function ScoreRing({ score, completed, total, t }: { score: number; completed: number; total: number; t: Translator }) {
  const size = 2 * (kRadius + kStroke);
  return (
    <section className="flex items-center gap-5 rounded-2xl border border-white/10 bg-white/[0.03] p-5">
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} role="img" aria-label={`${score}%`}>
        <circle cx={size / 2} cy={size / 2} r={kRadius} fill="none" strokeWidth={kStroke} className="stroke-white/10" />
        <circle
          cx={size / 2}
          cy={size / 2}
          r={kRadius}
          fill="none"
          strokeWidth={kStroke}
          strokeLinecap="round"
          strokeDasharray={kCircumference}
          strokeDashoffset={kCircumference * (1 - score / 100)}
          transform={`rotate(-90 ${size / 2} ${size / 2})`}
          className={tintStroke[progressTint(score)]}
          data-tint={progressTint(score)}
        />
        <text x="50%" y="50%" dominantBaseline="central" textAnchor="middle" className="fill-white text-lg">
          {score}
        </text>
      </svg>
      <div className="flex flex-col gap-1">
        <h2 className="text-base font-medium">{t("score.title")}</h2>
        <p className="text-sm text-zinc-300">{t("score.completed", { completed, total })}</p>
        <p className="text-xs text-zinc-500">{t("score.basis")}</p>
      </div>
    </section>
  );
}
