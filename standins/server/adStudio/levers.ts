// The levers a brief sets and the values each may take; the creative ones span the matrix, the
// rotated ones only vary from variant to variant.
export const kCreativeLevers = {
  hook: ["joke", "fact", "question", "statement"],
  angle: ["voice-first", "privacy", "memory", "emotional-support", "proactivity", "companionship", "get-things-done"],
  hookPattern: ["did-you-know", "what-if", "bold-claim", "relatable-pain", "pov", "surprising-stat"],
  tone: ["warm", "playful", "awe", "intimate", "urgent"],
  audience: ["everyone", "night-owls", "founders", "students", "busy-parents", "professionals"],
  cta: ["none", "soft", "direct"],
  length: ["8", "12", "15"],
} as const satisfies Record<string, readonly string[]>;

export const kRotatedLevers = {
  voice: ["aoede", "kore", "charon"],
  music: ["none", "calm", "ambient", "cinematic", "lofi"],
  background: ["none", "ambient", "cinematic", "abstract"],
} as const satisfies Record<string, readonly string[]>;

export type LeverName = keyof typeof kCreativeLevers | keyof typeof kRotatedLevers;

export const kAllLevers: Record<LeverName, readonly string[]> = { ...kCreativeLevers, ...kRotatedLevers };

/** How a brief set one lever; "auto" levers are absent from the brief. */
export interface LeverSetting {
  mode: "fix" | "vary";
  values: string[];
}

// The renderer records a variant's levers under the names the rankings group by.
export const kRecordedName: Record<LeverName, string> = {
  hook: "hookType",
  angle: "angle",
  hookPattern: "hookPattern",
  tone: "tone",
  audience: "audience",
  cta: "cta",
  length: "lengthSec",
  voice: "voice",
  music: "music",
  background: "background",
};
