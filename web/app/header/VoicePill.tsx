// The header's middle: the voice state at a glance, and the one button that starts or drives a talk
// session from any page.
import { useTranslator } from "../../i18n";
import type { VoiceState } from "../../talk";
import { useHasTalked } from "./useHasTalked";
import { useSlowPulse } from "./useSlowPulse";

export interface VoicePillProps {
  vs: VoiceState;
  onTalk: () => void;
}

const kDots: Record<VoiceState, string> = {
  listening: "bg-blue-400",
  thinking: "bg-violet-400 animate-pulse",
  speaking: "bg-emerald-400 animate-pulse",
  idle: "bg-white/40",
};

export function VoiceStateDot({ vs }: { vs: VoiceState }) {
  return (
    <span className="relative flex h-2 w-2" data-testid="voice-state-dot" data-state={vs}>
      {vs === "listening" ? <span className="absolute inline-flex h-full w-full animate-ping rounded-full bg-blue-400 opacity-75" /> : null}
      <span className={`relative inline-flex h-2 w-2 rounded-full ${kDots[vs]}`} />
    </span>
  );
}

export function VoicePill({ vs, onTalk }: VoicePillProps) {
  const t = useTranslator("talk");
  const hasTalked = useHasTalked();
  const opacity = useSlowPulse(vs === "idle");
  const labels: Record<VoiceState, string> = {
    listening: t("pillListening"),
    thinking: t("pillThinking"),
    speaking: t("pillStop"),
    idle: hasTalked ? t("pillTapToContinue") : t("pillTapToTalk"),
  };
  return (
    <button
      type="button"
      onClick={onTalk}
      data-testid="voice-pill"
      className="flex items-center gap-2 rounded-full border border-white/10 px-4 py-2 text-[11px] font-medium uppercase tracking-[0.2em] whitespace-nowrap text-white/50 transition-colors hover:text-white/80"
      style={{ opacity }}
    >
      <VoiceStateDot vs={vs} />
      <span>{labels[vs]}</span>
    </button>
  );
}
