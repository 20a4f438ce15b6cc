// The copy the render runner writes for a variant from its lever values: a hook line, a promise
// from the angle and a call to action, spoken as the script and shown as evenly timed captions.
import { fnv1a } from "../hash";
import type { AdFormat, AdVariantRecord } from "./state";
import type { LeverValues } from "./renderPlan";
import { mediaPath } from "./media";

const kPromise: Record<string, string> = {
  "voice-first": "Just say it out loud and Quvo handles the rest.",
  privacy: "Your notes stay on your device, where they belong.",
  memory: "Quvo remembers what you said, so you do not have to.",
  "emotional-support": "Quvo listens on the hard days, without judging.",
  proactivity: "Quvo reminds you before you even think to ask.",
  companionship: "A voice that already knows your week.",
  "get-things-done": "Quvo turns what you said into what gets done.",
};

const kHook: Record<string, string> = {
  "did-you-know": "Did you know you forget most of what you plan each day?",
  "what-if": "What if your to-do list wrote itself?",
  "bold-claim": "This is the last assistant you will set up.",
  "relatable-pain": "Another idea lost because your hands were full.",
  pov: "POV: you remember everything you meant to do.",
  "surprising-stat": "One spoken sentence saves four taps.",
};

const kCallToAction: Record<string, string> = {
  none: "",
  soft: "Meet Quvo.",
  direct: "Download Quvo today.",
};

const kEmotionOfTone: Record<string, string> = {
  warm: "warm",
  playful: "playful",
  awe: "awe",
  intimate: "calm",
  urgent: "urgent",
};

const kAnimations = ["kinetic-type", "slow-zoom", "bounce", "split-screen", "handheld"];
const kShapes = ["orb", "wave", "grid"];

function timedCaptions(lines: string[], durationSec: number): AdVariantRecord["captions"] {
  const step = Math.floor((durationSec / lines.length) * 100) / 100;
  return lines.map((text, index) => ({
    text,
    startSec: Math.round(index * step * 100) / 100,
    endSec: index === lines.length - 1 ? durationSec : Math.round((index + 1) * step * 100) / 100,
  }));
}

export function renderedVariant(
  id: string,
  values: LeverValues,
  formats: AdFormat[],
  theme: string | null,
  createdAt: string,
): AdVariantRecord {
  const durationSec = Number(values.length);
  const lines = [kHook[values.hookPattern] ?? "", kPromise[values.angle] ?? "", kCallToAction[values.cta] ?? ""].filter(
    (line) => line !== "",
  );
  const script = lines.join(" ");
  const animation = kAnimations[fnv1a(`${id}:animation`) % kAnimations.length] as string;
  const emotion = kEmotionOfTone[values.tone] ?? "warm";
  const topic = theme ?? values.angle.replaceAll("-", " ");
  const tags = `#quvo #${values.angle.replaceAll("-", "")}`;
  return {
    id,
    title: `${values.hook[0]?.toUpperCase() ?? ""}${values.hook.slice(1)} on ${topic} for ${values.audience.replaceAll("-", " ")}`,
    script,
    captions: timedCaptions(lines, durationSec),
    durationSec,
    hookType: values.hook,
    emotion,
    animation,
    postCaptions: { tiktok: `${lines[0] ?? script} ${tags}`, instagram: script, facebook: script },
    mp4: Object.fromEntries(formats.map((format) => [format, mediaPath(format)])),
    levers: {
      hookType: values.hook,
      angle: values.angle,
      hookPattern: values.hookPattern,
      tone: values.tone,
      audience: values.audience,
      cta: values.cta,
      lengthSec: values.length,
      voice: values.voice,
      music: values.music,
      background: values.background,
      shape: kShapes[fnv1a(`${id}:shape`) % kShapes.length] as string,
      animation,
      emotion,
    },
    createdAt,
  };
}
