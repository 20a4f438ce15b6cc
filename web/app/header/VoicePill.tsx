// The header's middle: the voice state at a glance, and the one button that starts or drives a talk
// session from any page.
import { useTranslator } from "../../i18n";
import type { VoiceState } from "../../talk";
import { useHasTalked } from "./useHasTalked";
import { kDotStepMs, pulseOpacity } from "./slowPulse";
import { useCycleStep } from "./useCycleStep";
import { kPingAtRest, usePingRing } from "./usePingRing";
import { useSlowPulse } from "./useSlowPulse";

export interface VoicePillProps {
  vs: VoiceState;
  onTalk: () => void;
}

const kDots: Record<VoiceState, string> = {
  listening: "bg-blue-400",
  thinking: "bg-violet-400",
  speaking: "bg-emerald-400",
  idle: "bg-white/40",
};

export function VoiceStateDot({ vs }: { vs: VoiceState }) {
  const isPulsing = vs === "thinking" || vs === "speaking";
  const step = useCycleStep(isPulsing, kDotStepMs);
  const ping = usePingRing<HTMLSpanElement>(vs === "listening");
  return (
    <span className="relative flex h-2 w-2" data-testid="voice-state-dot" data-state={vs}>
      {vs === "listening" ? (
        <span
          className="absolute inline-flex h-full w-full rounded-full bg-blue-400"
          data-testid="voice-state-ping"
          ref={ping}
          style={kPingAtRest}
        />
      ) : null}
      <span className={`relative inline-flex h-2 w-2 rounded-full ${kDots[vs]}`} style={isPulsing ? { opacity: pulseOpacity(step) } : undefined} />
    </span>
  );
}

export function VoicePill({ vs, onTalk }: VoicePillProps) {
  const t = useTranslator("talk");
  const hasTalked = useHasTalked();
  const pulse = useSlowPulse<HTMLButtonElement>(vs === "idle");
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
      ref={pulse}
    >
      <VoiceStateDot vs={vs} />
      <span>{labels[vs]}</span>
    </button>
  );
}
